#pragma once

class ZlvSampleService;

// The art-training endpoints over one city's organisations (data/art-orgs.json, one full detail
// record each): the art home's banner, categories and recommendations, the organisation search
// with its filter lists (category tree, districts, sort orders), and the detail and introduction
// of one organisation. Distances are measured from the "lat"/"lng" the client sends.
class ZlvSampleArtRoutes final {
public:
    static constexpr const char *kUnknownOrgCode = "ART40004";

    ZlvSampleArtRoutes() = delete;
    static void registerOn(ZlvSampleService &service);
};
