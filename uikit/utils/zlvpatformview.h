#pragma once

#include <QString>

class QWidget;

// True on macOS, Windows and Linux; asked of the platform on every call (the test override
// reaches it). Same rule as isDeskTop() of the message centre.
[[nodiscard]] bool isDesktopApp();

// The view of a web tab. Phones host the native view "MyUiKitView" created with {"initUrl": initUrl}
// (JSON); no such view exists here, so on phones this is a stand-in carrying the view type and the
// creation parameters as properties ("viewType", "creationParams"). Every other platform shows
// "<operating system> is not yet supported by this plugin".
[[nodiscard]] QWidget *ZLVPatformView(const QString &initUrl, QWidget *parent = nullptr);
