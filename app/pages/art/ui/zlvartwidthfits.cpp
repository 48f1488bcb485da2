/*
 * Runs the stored sizing rules again in order, skipping those whose target is gone.
 */
#include "app/pages/art/ui/zlvartwidthfits.h"

void ZLVArtWidthFits::apply() {
    for (const Fit &fit : m_fits) {
        if (fit.target)
            fit.apply();
    }
}
