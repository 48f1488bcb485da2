#pragma once

#include <QString>

#include <string>

class ZlvSampleService;

// The endpoints of the video detail page, all drawn from the one table of videos,
// data/videos.json (ZlvSampleVideoTable): programmes and knowledge videos with their seasons,
// episodes, extras, watch-every-day lists and former seasons, the knowledge recommendations, the
// user's region and the videos it refuses, and the coin balance. Collections, purchases, coin
// balances and progress records are per-run state ("video..." keys of state()).
//
// Every video plays the sample clips, a minute long, in one of the kinds of the table: MP4, or HLS
// of MPEG-TS segments, of AES-128 encrypted ones, or of fragmented MP4.
//
// The service enforces what the client only checks: a video refused in the region gets no play
// address (HTTP 403), and a coin order needs the build's order code and enough coins.
class ZlvSampleVideoRoutes final {
public:
    static constexpr const char *kRefusedCode = "VALID00011";
    static constexpr const char *kNoVideoCode = "RES40004";
    static constexpr const char *kBadRequestCode = "REQ40000";
    static constexpr const char *kBadOrderCodeCode = "MER40001";
    static constexpr const char *kNoCoinsCode = "MER40002";
    ZlvSampleVideoRoutes() = delete;
    static void registerOn(ZlvSampleService &service);
    // The path of a video's clip of one clarity ("ld", "sd", "hd"): the MP4 clip, or the HLS media
    // playlist of its stream kind (ZlvSampleVideoTable::streamOf).
    [[nodiscard]] static QString clipPath(const std::string &stream, const QString &clarity);
};
