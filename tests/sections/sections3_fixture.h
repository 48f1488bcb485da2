#pragma once

// The third batch of sections in the frame of Sections2Test (root navigator, bridge, message
// centre, sample service), with every overlay message recorded and a silent libVLC.
#include "platform/core/zlvoverlayhub.h"
#include "platform/media/zlvvlcengine.h"
#include "sections2_fixture.h"

#include <QStringList>
#include <utility>
#include <vector>

// Every overlay call, in order ("loading", "hide", "success:<text>", "error:<text>", ...).
class Sections3Overlay final : public ZlvOverlaySink {
public:
    void showLoading() override { calls << QStringLiteral("loading"); }
    void hideLoading() override { calls << QStringLiteral("hide"); }
    void showToast(ZlvToastKind kind, const QString &text) override {
        static const char *const names[] = {"toast", "success", "error", "info"};
        calls << QString::fromLatin1(names[static_cast<int>(kind)]) + u':' + text;
    }
    [[nodiscard]] int count(const QString &call) const { return int(calls.count(call)); }

    QStringList calls;
};

class Sections3Test : public Sections2Test {
protected:
    void SetUp() override {
        Sections2Test::SetUp();
        ZlvOverlayHub::setSink(&m_overlay3);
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
    static std::shared_ptr<const Child> blockOf(const char *blockIndex, const Json &items,
                                                Json extra = Json::object()) {
        extra["blockIndex"] = blockIndex;
        return block(items, extra);
    }
    [[nodiscard]] std::vector<nlohmann::ordered_json> postsOf(const QString &name) const {
        std::vector<nlohmann::ordered_json> bodies;
        for (const Post &post : m_posts) {
            if (post.name == name)
                bodies.push_back(post.body);
        }
        return bodies;
    }

    Sections3Overlay m_overlay3;
};
