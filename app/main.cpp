// Program entry: an empty top-level window until the application frame is in place.
#include "platform/plugin/zlvprogramentry.h"

#include <QApplication>
#include <QWidget>

int zelvotvdesktop_orvex_main(ZlvEngine *)
{
    QWidget window;
    window.show();
    return QApplication::exec();
}
