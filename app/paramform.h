#pragma once
// The parameter-page mechanism: one Designer page bound to one parameter
// group of the controller. Nearly every settings and process-parameter page
// runs one cycle, which the form runs from its declaration (ParamSpec):
//
//   open     the queries go out, the page shows view mode (its rows
//            disabled, the modify button "修改");
//   reply    every reply of the group's source fills the rows (row engine,
//            values through the lenient reader, shown with MonitorFormat),
//            the shown values and the page's own hook;
//   modify   the rows are enabled, the button reads "保存" (editing);
//   save     the rows are checked in table order; a refused row keeps the
//            page editing; the page may ask first (confirming, through the
//            ask helper, only this page gets the answer); the set goes out
//            as JSON through JsonPayload::toBytes (sending); only a request
//            that really went out returns the page to view, otherwise the
//            operator is told and the page stays editing.
//
// The state is an enum, never the button's translated caption; whoever asks
// whether the page saved (the configuration guide) asks the form. Layouts
// that differ by robot type are tables keyed by the type. Forms are declared
// once in the registry (ParamForms), like the instruction editors.
#include "askhelper.h"
#include "monitorpage.h"
#include "replysource.h"
#include "rowengine.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <json/json.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class ParamForm;
class QWidget;
class Robot;

// What a robot type changes on a page: widgets hidden (their rows are then
// neither checked nor written), texts of labels (units, captions), pictures
// (a widget's border image) and how many tabs of a tab widget are shown.
struct ParamLayout
{
    QStringList hidden;
    QMap<QString, QString> texts;     // object name -> text (translated in the form's context)
    QMap<QString, QString> pictures;  // object name -> image path
    QString tabs;                     // a tab widget whose first `tabCount` tabs are shown
    int tabCount = -1;
};

struct ParamSpec
{
    QString name;                                  // registry name, log lines
    QString context;                               // translation context of the texts (default: name)
    std::function<void(QWidget *page)> setupForm;  // builds the Designer page
    QString modifyButton;                          // "修改" in view mode, "保存" while editing

    // Sent in this order each time the page opens, with `queryPayload`'s
    // body (an empty body when unset or null).
    std::vector<quint16> queries;
    std::function<Json::Value()> queryPayload;
    ReplySource reply;
    // The group belongs to one robot: replies naming another robot are
    // dropped, the set carries "robot" (the current robot).
    bool perRobot = false;
    quint16 set = 0;

    std::vector<RowBinding> rows;       // editable values, checked in this order
    QVector<MonitorRow> shown;          // values only shown (labels)
    std::map<int, ParamLayout> layouts; // by robot type; a type without one keeps the form's own look

    // The question before the set goes out (unset: none): asks through the
    // ask helper and calls yes or no. Made by confirmWith().
    std::function<bool(QWidget *asker, std::function<void()> yes, std::function<void()> no)> confirm;
    template <class... Y, class... N>
    void confirmWith(int kind, int subKind, void (PromptWidget::*yesSignal)(Y...), void (PromptWidget::*noSignal)(N...))
    {
        confirm = [kind, subKind, yesSignal, noSignal](QWidget *asker, std::function<void()> yes,
                                                       std::function<void()> no) {
            AskHelper::Question q;
            q.kind = kind;
            q.subKind = subKind;
            q.asker = asker;
            return AskHelper::ask(q, yesSignal, noSignal, std::move(yes), std::move(no));
        };
    }

    // Told once the set went out, while `toastWhenSent` holds (unset: always).
    Refusal sentToast;
    std::function<bool()> toastWhenSent;

    // Code for what a table cannot say; each is optional.
    std::function<void(ParamForm &)> onSetup;                        // after the rows were resolved
    std::function<void(ParamForm &, const Json::Value &)> onReply;   // after the rows were filled
    std::function<bool(ParamForm &, Json::Value &)> onBuild;         // last look at the set; false refuses
    std::function<void(ParamForm &, const Json::Value &)> onSent;    // the set went out
};

class ParamForm : public QObject, public RowContext
{
    Q_OBJECT
public:
    enum State { View, Editing, Confirming, Sending };

    // Binds `page` (built from the spec's form) to the spec; the form is a
    // child of the page and listens to the group's replies while it lives.
    ParamForm(const ParamSpec &spec, QWidget *page, Robot *robot);
    // Builds the declared page under `parent` (scaled for the large screen
    // unless `scaled` is false: a stack scales it with its other pages) with
    // its form; null for a name nobody declared.
    static ParamForm *create(const QString &name, QWidget *parent = nullptr, bool scaled = true);
    // The form bound to a page (null when none).
    static ParamForm *of(const QWidget *page);

    const ParamSpec &spec() const { return m_spec; }
    QWidget *page() const { return m_page; }
    State state() const { return m_state; }
    // True while nothing typed waits to be saved: the page is in view mode
    // (opened, or the last save went out).
    bool saved() const { return m_state == View; }
    RowEngine &rows() { return m_engine; }
    // The last set that went out.
    const Json::Value &lastSent() const { return m_lastSent; }

    // Opens the page: the queries, then view mode.
    void open();
    // The modify button: view -> editing; editing -> save().
    void press();
    // View -> editing (the configuration guide's steps enter it directly).
    void edit();
    // Checks the rows and, when they pass, confirms or sends. True when the
    // set went out (or the question is up); false when refused or not sent.
    bool save();
    // One reply of the group (as its source delivers it).
    void takeReply(const QByteArray &payload);
    void applyReply(const Json::Value &reply);
    // Lays the page out for a robot type (its table entry, if any).
    void applyRobotType(int robotType);

    // RowContext
    QWidget *formWidget(const QString &objectName) const override;
    int choiceCode(const QString &widget) const override;
    QString rowText(const QString &widget) const override;

    // A text of the page in its translation context.
    QString translated(const char *text) const;

signals:
    void stateChanged(int state);
    // The set went out (its body: lastSent()).
    void sent();

private:
    void setState(State state);
    bool send();

    ParamSpec m_spec;
    QPointer<QWidget> m_page;
    Robot *m_robot = nullptr;
    RowEngine m_engine;
    State m_state = View;
    Json::Value m_lastSent;
    QStringList m_hidden;
};

// Every declared parameter page, by name.
class ParamForms
{
public:
    static ParamForms &instance();
    void declare(const ParamSpec &spec);
    const ParamSpec *spec(const QString &name) const;
    std::vector<const ParamSpec *> all() const;

private:
    std::map<QString, ParamSpec> m_specs;
};
