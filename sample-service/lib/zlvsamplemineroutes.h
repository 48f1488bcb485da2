#pragma once

class ZlvSampleService;

// The endpoints of the mine screen and the coins pages: the watch history ("/mkt/playHistory", an
// empty list without a known token), the coins page layouts, this week's sign-in days (today can be
// signed in once per run; other days answer "201"), the task list, the coin balance and the coin
// records filtered by "variation".
class ZlvSampleMineRoutes final {
public:
    static constexpr int kAlreadySignedIn = 202;
    static constexpr int kNotToday = 201;

    ZlvSampleMineRoutes() = delete;
    static void registerOn(ZlvSampleService &service);
};
