// The pendant program. For now it opens the pendant's window, starts the
// controller link through the robot object and shows what the controller
// reports.
#include "app.h"
#include "devicepaths.h"
#include "robot.h"
#include "runtimeenv.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmo"));
    DevicePaths::ensureDir(DevicePaths::appDir());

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

    Robot *robot = Robot::getInstance();
    const QString address = RuntimeEnv::controllerIpOverride().isEmpty() ? App::ConnectIp
                                                                          : RuntimeEnv::controllerIpOverride();
    auto show = [&] {
        static const char *const modes[] = {"示教", "远程", "运行"};
        static const char *const servos[] = {"停止", "就绪", "报警", "运行"};
        static const char *const coords[] = {"关节", "直角", "工具", "用户"};
        status->setText(QStringLiteral("控制器 %1:%2 %3\n模式 %4  伺服 %5  速度 %6  坐标系 %7  工具 %8")
                            .arg(address)
                            .arg(RuntimeEnv::linkPort())
                            .arg(robot->connected ? QStringLiteral("已连接") : QStringLiteral("未连接"))
                            .arg(QString::fromUtf8(modes[qBound(0, int(robot->operationMode()), 2)]))
                            .arg(QString::fromUtf8(servos[qBound(0, robot->servoStatus(), 3)]))
                            .arg(robot->currentSpeedValue())
                            .arg(QString::fromUtf8(coords[qBound(0, int(robot->coordinationMode()), 3)]))
                            .arg(robot->toolNumber()));
    };
    QObject::connect(robot, &Robot::robot_connect_succeed, &window, [&](int up) {
        const bool wasConnected = robot->connected;
        robot->connected = up != 0;
        if (!up)
            robot->setTeachboxFinishInit(false);
        show();
        if (up && !wasConnected) {
            QTimer::singleShot(0, &window, [&] {
                robot->requestControllerState();
                robot->setTeachboxFinishInit(true);
            });
        }
    });
    QObject::connect(robot, &Robot::robot_servo_changed, &window, show);
    QObject::connect(robot, &Robot::robot_mode_changed, &window, show);
    QObject::connect(robot, &Robot::robot_coord_changed, &window, show);
    QObject::connect(robot, &Robot::robot_tool_changed, &window, show);
    QObject::connect(robot, &Robot::robot_speed_changed, &window, [&](signed char speed) {
        robot->syncSpeedIndex(speed);
        show();
    });
    robot->startLink();
    show();
    window.show();
    return app.exec();
}
