#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>
#include <vector>

// The parts of a built column that depend on the window width, each with the rule that sizes it.
// A resize reapplies the rules instead of building the column again, so its widgets (and the
// scroll position over them) stay.
class ZLVArtWidthFits final {
public:
    // Applies `fit` to `target` now and at every apply() while `target` lives.
    template <typename Target> void follow(Target *target, std::function<void(Target *)> fit) {
        fit(target);
        m_fits.push_back({QPointer<QObject>(target), [target, fit = std::move(fit)] { fit(target); }});
    }
    void apply();
    void clear() { m_fits.clear(); }

private:
    struct Fit {
        QPointer<QObject> target;
        std::function<void()> apply;
    };
    std::vector<Fit> m_fits;
};
