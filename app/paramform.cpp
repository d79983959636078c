#include "paramform.h"

#include "currentrobot.h"
#include "helpers.h"
#include "jsonpayload.h"
#include "jsonread.h"
#include "robot.h"
#include "snackbarmessage.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

namespace {

// A loaded value as a parameter page shows it: read by the lenient reader,
// shown with MonitorFormat (whole numbers truncated toward zero, decimals by
// the row's format, texts as they are).
QString shownText(const RowBinding &b, const Json::Value &v)
{
    MonitorRow row;
    Json::Value value;
    switch (b.type) {
    case RowBinding::Int:
    case RowBinding::Bool:
        row.format = MonitorFormat::Integer;
        value = JsonRead::toInt(v);
        break;
    case RowBinding::Double:
        row.format = b.format == 'f' ? MonitorFormat::Fixed : MonitorFormat::General;
        row.decimals = b.precision;
        value = JsonRead::toDouble(v);
        break;
    case RowBinding::String:
        if (v.isString()) {
            row.format = MonitorFormat::Text;
            value = v;
        } else {
            row.format = MonitorFormat::General;
            value = JsonRead::toDouble(v);
        }
        break;
    }
    return MonitorBinding::formatValue(row, value);
}

} // namespace

ParamForm::ParamForm(const ParamSpec &spec, QWidget *page, Robot *robot)
    : QObject(page), m_spec(spec), m_page(page), m_robot(robot), m_engine(page, *this, spec.name, "parameter page")
{
    setObjectName(spec.name + QStringLiteral("Form"));
    m_engine.setValueText(shownText);
    if (!m_spec.context.isEmpty())
        m_engine.setTranslationContext(m_spec.context);
    m_engine.resolve(m_spec.rows);
    m_engine.wire(this);
    for (const MonitorRow &row : m_spec.shown)
        if (!formWidget(row.target))
            qCritical() << "parameter page" << m_spec.name << ": no widget" << row.target;
    if (auto *button = formWidget(m_spec.modifyButton) ? qobject_cast<QAbstractButton *>(formWidget(m_spec.modifyButton)) : nullptr)
        connect(button, &QAbstractButton::clicked, this, [this] { press(); });
    else
        qCritical() << "parameter page" << m_spec.name << ": no modify button" << m_spec.modifyButton;
    m_spec.reply.listen(robot, this, [this](const QByteArray &payload) { takeReply(payload); });
    if (!m_spec.layouts.empty() && robot) {
        connect(robot, &Robot::robot_change_CurRobotType, this, [this](RobotType type) { applyRobotType(int(type)); });
        applyRobotType(int(robot->robotType));
    }
    if (m_spec.onSetup)
        m_spec.onSetup(*this);
    setState(View);
}

ParamForm *ParamForm::create(const QString &name, QWidget *parent, bool scaled)
{
    const ParamSpec *spec = ParamForms::instance().spec(name);
    if (!spec || !spec->setupForm) {
        qCritical() << "parameter page" << name << "is not declared";
        return nullptr;
    }
    auto *page = new QWidget(parent);
    spec->setupForm(page);
    if (scaled)
        scaleToLargeScreen(page);
    return new ParamForm(*spec, page, Robot::getInstance());
}

ParamForm *ParamForm::of(const QWidget *page)
{
    return page ? page->findChild<ParamForm *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QString ParamForm::translated(const char *text) const
{
    const QString context = m_spec.context.isEmpty() ? m_spec.name : m_spec.context;
    return QCoreApplication::translate(context.toUtf8().constData(), text);
}

QWidget *ParamForm::formWidget(const QString &objectName) const
{
    return m_page && !objectName.isEmpty() ? m_page->findChild<QWidget *>(objectName) : nullptr;
}

int ParamForm::choiceCode(const QString &widget) const
{
    return m_engine.choiceCode(widget);
}

QString ParamForm::rowText(const QString &widget) const
{
    return m_engine.rowText(widget);
}

void ParamForm::setState(State state)
{
    m_state = state;
    m_engine.setEditable(state == Editing);
    if (auto *button = qobject_cast<QAbstractButton *>(formWidget(m_spec.modifyButton))) {
        // The caption follows the state; the state is never read from it.
        button->setText(state == View ? translated("修改") : translated("保存"));
        button->setEnabled(state != Confirming && state != Sending);
    }
    emit stateChanged(state);
}

void ParamForm::open()
{
    const QByteArray body = m_spec.queryPayload && !m_spec.queryPayload().isNull()
                                ? JsonPayload::toBytes(m_spec.queryPayload())
                                : QByteArray();
    if (m_robot)
        for (quint16 code : m_spec.queries)
            m_robot->sendCommand(code, body);
    if (!m_spec.layouts.empty() && m_robot)
        applyRobotType(int(m_robot->robotType));
    setState(View);
}

void ParamForm::edit()
{
    if (m_state == View)
        setState(Editing);
}

void ParamForm::press()
{
    switch (m_state) {
    case View: edit(); break;
    case Editing: save(); break;
    case Confirming:
    case Sending: break; // a question or a send is under way
    }
}

bool ParamForm::save()
{
    if (m_state != Editing)
        return false;
    if (!m_engine.check())
        return false; // the refusal was shown; the page stays editing
    if (!m_spec.confirm)
        return send();
    setState(Confirming);
    QPointer<ParamForm> self(this);
    const bool asked = m_spec.confirm(
        m_page,
        [self] {
            // Checked again: only a set whose every row passed goes out.
            if (!self || self->m_state != Confirming)
                return;
            self->setState(Editing);
            if (self->m_engine.check())
                self->send();
        },
        [self] {
            if (self && self->m_state == Confirming)
                self->setState(Editing);
        });
    if (!asked)
        setState(Editing);
    return asked;
}

bool ParamForm::send()
{
    setState(Sending);
    Json::Value body = m_spec.perRobot ? JsonPayload::robotBody(currentRobotNumber()) : Json::Value(Json::objectValue);
    m_engine.write(body);
    if (m_spec.onBuild && !m_spec.onBuild(*this, body)) {
        setState(Editing);
        return false;
    }
    if (!m_robot || !m_robot->sendCommand(m_spec.set, JsonPayload::toBytes(body))) {
        // Nothing went out: no success is shown, the typed values stay.
        SnackbarMessage::showMessage(QCoreApplication::translate("ParamForm", "请连接控制器！"), 3000, 4, true);
        setState(Editing);
        return false;
    }
    m_lastSent = body;
    setState(View);
    if (!m_spec.sentToast.toast.isEmpty() && (!m_spec.toastWhenSent || m_spec.toastWhenSent()))
        SnackbarMessage::showMessage(translated(m_spec.sentToast.toast.toUtf8().constData()), m_spec.sentToast.msecs,
                                     m_spec.sentToast.logType, true);
    if (m_spec.onSent)
        m_spec.onSent(*this, body);
    emit sent();
    return true;
}

void ParamForm::takeReply(const QByteArray &payload)
{
    Json::Value reply;
    if (!JsonRead::object(payload, reply))
        return; // not a JSON object: nothing changes
    applyReply(reply);
}

void ParamForm::applyReply(const Json::Value &reply)
{
    if (m_spec.perRobot && JsonRead::has(reply, "robot") && JsonRead::intOf(reply, "robot") != currentRobotNumber())
        return;
    m_engine.load(reply);
    for (const MonitorRow &row : m_spec.shown)
        MonitorBinding::showRow(row, reply, formWidget(row.target));
    if (m_spec.onReply)
        m_spec.onReply(*this, reply);
}

void ParamForm::applyRobotType(int robotType)
{
    for (const QString &name : m_hidden)
        if (QWidget *w = formWidget(name))
            w->show();
    m_hidden.clear();
    auto it = m_spec.layouts.find(robotType);
    if (it != m_spec.layouts.end()) {
        const ParamLayout &layout = it->second;
        m_hidden = layout.hidden;
        for (const QString &name : layout.hidden)
            if (QWidget *w = formWidget(name))
                w->hide();
        for (auto t = layout.texts.cbegin(); t != layout.texts.cend(); ++t) {
            QWidget *w = formWidget(t.key());
            const QString text = translated(t.value().toUtf8().constData());
            if (auto *label = qobject_cast<QLabel *>(w))
                label->setText(text);
            else if (auto *button = qobject_cast<QAbstractButton *>(w))
                button->setText(text);
            else
                qCritical() << "parameter page" << m_spec.name << ": no label" << t.key();
        }
        for (auto p = layout.pictures.cbegin(); p != layout.pictures.cend(); ++p)
            if (QWidget *w = formWidget(p.key()))
                w->setStyleSheet(QStringLiteral("border-image:url(%1);").arg(p.value()));
        if (auto *tabs = qobject_cast<QTabWidget *>(formWidget(layout.tabs)))
            for (int i = 0; i < tabs->count(); ++i)
                tabs->setTabVisible(i, layout.tabCount < 0 || i < layout.tabCount);
    }
    m_engine.setLeftOut(m_hidden);
    m_engine.setEditable(m_state == Editing);
}

// ------------------------------------------------------------------ registry

ParamForms &ParamForms::instance()
{
    static ParamForms forms;
    return forms;
}

void ParamForms::declare(const ParamSpec &spec)
{
    m_specs[spec.name] = spec;
}

const ParamSpec *ParamForms::spec(const QString &name) const
{
    auto it = m_specs.find(name);
    return it == m_specs.end() ? nullptr : &it->second;
}

std::vector<const ParamSpec *> ParamForms::all() const
{
    std::vector<const ParamSpec *> specs;
    for (const auto &entry : m_specs)
        specs.push_back(&entry.second);
    return specs;
}
