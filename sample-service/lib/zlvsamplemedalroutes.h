#pragma once

class ZlvSampleService;

// The medal wall of the signed-in user (second API base, plain JSON): GET "/api/v1/medal/wall" and
// PUT "/api/v1/medal/wearing" {"medalSeqs": ["<seq>"]}. The wall starts as data/medal-wall.json
// and lives in the service's state under "medals", so wearing a medal shows on the next wall.
class ZlvSampleMedalRoutes final {
public:
    ZlvSampleMedalRoutes() = delete;
    static void registerOn(ZlvSampleService &service);
};
