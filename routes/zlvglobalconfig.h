#pragma once

#include "platform/core/zlvchangenotifier.h"
#include "routes/kzlvglobaljumptype.h"

#include <QString>
#include <optional>

namespace zlvroutes {

// The jump-type table of card skip types. (The main package has its own ZLVGlobalConfig for
// video tags, zlvapp::ZLVGlobalConfig.)
class ZLVGlobalConfig final : public ZlvChangeNotifier {
    Q_OBJECT
public:
    [[nodiscard]] static ZLVGlobalConfig &sharedInstance();

    // Exact, case-sensitive match; an unknown, empty or absent skip type is kOther.
    [[nodiscard]] kZLVGlobalJumpType videoPlayType(const std::optional<QString> &skipType) const;

private:
    ZLVGlobalConfig() = default;
};

} // namespace zlvroutes
