#pragma once

#include "app/pages/art/model/zlvarttrainingdetailitem.h"
#include "app/pages/art/model/zlvarttrainingdetailmodel.h"
#include "platform/core/zlvchangenotifier.h"

#include <QString>
#include <optional>
#include <vector>

// One art organisation's detail record, requested once when the view model is made.
class ZLVArtTrainingDetailViewModel final : public ZlvChangeNotifier {
    Q_OBJECT
public:
    // Used when the location store has no coordinates.
    static constexpr const char *kDefaultLat = "28.242498083061367";
    static constexpr const char *kDefaultLng = "113.05691116839598";

    // `routeArguments`: the page's route arguments, absent when the route has none.
    explicit ZLVArtTrainingDetailViewModel(const std::optional<ZlvJson> &routeArguments,
                                           QObject *parent = nullptr);
    ~ZLVArtTrainingDetailViewModel() override;

    // Absent until a readable answer arrives.
    [[nodiscard]] const std::optional<ZlvArtTrainingDetailModel> &detailModel() const {
        return m_detailModel;
    }
    [[nodiscard]] const std::vector<ZLVArtTrainingDetailItem> &bottomItems() const { return m_bottomItems; }

    // "orgId" as the request sends it: "0" without arguments, else the text form of "id" ("null"
    // when the map has none).
    [[nodiscard]] static QString orgIdOf(const std::optional<ZlvJson> &routeArguments);

private:
    std::optional<ZlvArtTrainingDetailModel> m_detailModel;
    std::vector<ZLVArtTrainingDetailItem> m_bottomItems;
};
