#pragma once

class ZlvSampleService;

// The stateful endpoints of the home sections: "/mkt/addMyProgramReservation" reserves a
// programme once per run; a second reservation of the same programme, or one without a
// programme id, answers a failure envelope.
class ZlvSampleSectionRoutes final {
public:
    static constexpr const char *kAlreadyReservedCode = "MKT40001";
    static constexpr const char *kNoProgrammeCode = "MKT40000";

    ZlvSampleSectionRoutes() = delete;
    static void registerOn(ZlvSampleService &service);
};
