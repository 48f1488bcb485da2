#pragma once

#include "account/mine/viewmodel/zlvsubmodulefunctionviewmodel.h"
#include "platform/core/zlvchangenotifier.h"

#include <cstdint>
#include <memory>

class ZLVGlobalSectionTemplateProgrammeViewModel;
class ZLVUserInfoViewModel;

// Everything the mine screen shows below its top area: the counters from the session's profile,
// the fixed function grid, orders and services, and the watch history. Only the answer to the
// latest history request is shown, and a signed-out session shows none.
class ZLVMineIpadViewModel final : public ZlvChangeNotifier {
    Q_OBJECT
public:
    explicit ZLVMineIpadViewModel(QObject *parent = nullptr);
    ~ZLVMineIpadViewModel() override;

    [[nodiscard]] const std::shared_ptr<ZLVSubmoduleFunctionViewModel> &userInfoFunctionViewModel() const {
        return m_userInfoFunctionViewModel;
    }
    [[nodiscard]] const std::shared_ptr<ZLVSubmoduleFunctionViewModel> &submoduleFunctionViewModel() const {
        return m_submoduleFunctionViewModel;
    }
    [[nodiscard]] const std::shared_ptr<ZLVSubmoduleFunctionViewModel> &orderViewModel() const {
        return m_orderViewModel;
    }
    [[nodiscard]] const std::shared_ptr<ZLVSubmoduleFunctionViewModel> &serviceViewModel() const {
        return m_serviceViewModel;
    }
    // Null while there is no history to show.
    [[nodiscard]] const std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> &
    historyViewModel() const {
        return m_historyViewModel;
    }

    // The app route URI of a web page of the mall: `encodedPath` is already percent-encoded.
    [[nodiscard]] static QString webPageRoute(const QString &encodedPath);

    void excuteInit();
    // The counters from the session again, then a new history request.
    void updateFetchUserInfos();
    void fetchWatchHistory();

private:
    void _bindUserInfoDatas(const ZLVUserInfoViewModel &session);

    std::shared_ptr<ZLVSubmoduleFunctionViewModel> m_userInfoFunctionViewModel;
    std::shared_ptr<ZLVSubmoduleFunctionViewModel> m_submoduleFunctionViewModel;
    std::shared_ptr<ZLVSubmoduleFunctionViewModel> m_orderViewModel;
    std::shared_ptr<ZLVSubmoduleFunctionViewModel> m_serviceViewModel;
    std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> m_historyViewModel;
    std::uint64_t m_historyRequest = 0;
};
