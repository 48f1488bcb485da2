#pragma once

class ZlvSampleService;

// The endpoints of the video detail page, all drawn from the one table of videos,
// data/videos.json (ZlvSampleVideoTable): programmes and knowledge videos with their seasons,
// episodes, extras, watch-every-day lists and former seasons, the knowledge recommendations, the
// user's region and the videos it refuses, and the coin balance. Collections, purchases, coin
// balances and progress records are per-run state ("video..." keys of state()).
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
    // Where every play address points.
    static constexpr const char *kPlayClip = "/media/sample-hd.mp4";

    ZlvSampleVideoRoutes() = delete;
    static void registerOn(ZlvSampleService &service);
};
