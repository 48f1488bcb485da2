#pragma once

#include "app/utils/zlvvideotagitem.h"
#include "platform/core/zlvchangenotifier.h"

#include <QString>

namespace zlvapp {

// The main package's configuration: the video tag table. (The routes package has its own
// ZLVGlobalConfig for jump types, zlvroutes::ZLVGlobalConfig.)
class ZLVGlobalConfig final : public ZlvChangeNotifier {
    Q_OBJECT
public:
    [[nodiscard]] static ZLVGlobalConfig &sharedInstance();

    // Exact comparison: "COMMON" and anything unknown give the hidden "普通" tag.
    [[nodiscard]] ZLVVideoTagItem videoTagText(const QString &videoType) const;

private:
    ZLVGlobalConfig() = default;
};

} // namespace zlvapp
