// The pendant program. For now it opens the pendant's window and keeps a
// framed connection to the controller, showing what the controller reports.
#include "app.h"
#include "controllerframe.h"
#include "devicepaths.h"
#include "jsonpayload.h"
#include "runtimeenv.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QTcpSocket>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmo"));
    DevicePaths::ensureDir(DevicePaths::appDir());

    const QString overrideIp = RuntimeEnv::controllerIpOverride();
    if (!overrideIp.isEmpty())
        App::ConnectIp = overrideIp;

    QWidget window;
    window.setObjectName(QStringLiteral("mainWindow"));
    window.setWindowTitle(QStringLiteral("Velmo"));
    window.setFixedSize(1181, 600);
    auto *layout = new QVBoxLayout(&window);
    auto *status = new QLabel(&window);
    status->setObjectName(QStringLiteral("label_connection"));
    status->setTextFormat(Qt::PlainText);
    status->setAlignment(Qt::AlignCenter);
    layout->addWidget(status);

    QTcpSocket socket;
    QByteArray buffer;
    int frames = 0;
    auto show = [&] {
        const bool up = socket.state() == QAbstractSocket::ConnectedState;
        status->setText(QStringLiteral("控制器 %1:%2 %3\n%4")
                            .arg(App::ConnectIp)
                            .arg(RuntimeEnv::linkPort())
                            .arg(up ? QStringLiteral("已连接") : QStringLiteral("未连接"))
                            .arg(frames));
    };
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] {
        buffer.append(socket.readAll());
        ControllerFrame::scan(buffer, [&](quint16 command, const QByteArray &payload) {
            ++frames;
            if (command == 0x7266)
                socket.write(ControllerFrame::write(command, payload));
        });
        show();
    });
    QObject::connect(&socket, &QTcpSocket::stateChanged, [&] { show(); });
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (socket.state() == QAbstractSocket::UnconnectedState) {
            buffer.clear();
            socket.connectToHost(App::ConnectIp, RuntimeEnv::linkPort());
        } else if (socket.state() == QAbstractSocket::ConnectedState) {
            Json::Value beat(Json::objectValue);
            beat["time"] = Json::Int64(QDateTime::currentSecsSinceEpoch());
            socket.write(ControllerFrame::write(0x7266, JsonPayload::toBytes(beat)));
        }
    });
    check.start(1666);
    show();
    window.show();
    return app.exec();
}
