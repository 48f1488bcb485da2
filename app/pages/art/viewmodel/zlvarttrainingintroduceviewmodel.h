#pragma once

#include "app/pages/art/model/zlvartintroducemodel.h"
#include "platform/core/zlvchangenotifier.h"

#include <optional>

// One art organisation's introduction, requested once when the view model is made.
class ZLVArtTrainingIntroduceViewModel final : public ZlvChangeNotifier {
    Q_OBJECT
public:
    // `routeArguments`: the page's route arguments, absent when the route has none.
    explicit ZLVArtTrainingIntroduceViewModel(const std::optional<ZlvJson> &routeArguments,
                                              QObject *parent = nullptr);
    ~ZLVArtTrainingIntroduceViewModel() override;

    // Absent until a readable answer arrives.
    [[nodiscard]] const std::optional<ZlvArtIntroduceModel> &introduceModel() const {
        return m_introduceModel;
    }

    // "orgId" as the request sends it: "0" without arguments, else "id" of the kind it came in
    // (null when the map has none).
    [[nodiscard]] static ZlvJson orgIdOf(const std::optional<ZlvJson> &routeArguments);

private:
    std::optional<ZlvArtIntroduceModel> m_introduceModel;
};
