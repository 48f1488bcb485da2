#pragma once

// The third batch of sections in the frame of Sections2Test (root navigator, bridge, message
// centre, sample service, every overlay message recorded in m_overlay), with a silent libVLC.
#include "platform/media/zlvvlcengine.h"
#include "sections2_fixture.h"

#include <utility>
#include <vector>

class Sections3Test : public Sections2Test {
protected:
    void SetUp() override {
        Sections2Test::SetUp();
        const auto page = [](QWidget *context) -> QWidget * { return new BridgeTestPage(context); };
        // The knowledge page is not a route of the program; here it records what was asked of it.
        ZLVRoutes::instance().registerRoutesWithMap({{QStringLiteral("ZLVArtTrainingDetailPage"), page},
                                                     {QStringLiteral("kZLVHomeKnowledgePage"), page}});
    }
    static void silentVlc() {
        if (!ZlvVlcEngine::isInitialised()) {
            ZlvVlcEngine::setAudioOutput(QStringLiteral("adummy"));
            ZlvVlcEngine::initialise();
        }
    }
    // A block of `blockIndex` with an integer type id.
    static std::shared_ptr<const Child> blockOf(const char *blockIndex, const ZlvJson &items,
                                                ZlvJson extra = ZlvJson::object()) {
        extra["blockIndex"] = blockIndex;
        return block(items, extra);
    }
    [[nodiscard]] std::vector<ZlvJson> postsOf(const QString &name) const {
        std::vector<ZlvJson> bodies;
        for (const Post &post : m_posts) {
            if (post.name == name)
                bodies.push_back(post.body);
        }
        return bodies;
    }
};
