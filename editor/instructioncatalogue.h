#pragma once
// The instruction catalogue of the program editor as data: the categories
// and entries the operator picks from (job and background-task programs),
// and, per entry and per instruction kind, how its editor is opened: which
// kind and keyword variant go to the editor catalogue, which title key is
// announced, whether the program page is hidden and which refusals apply.
// The program editor reads these tables; nothing here switches over kinds.
#include <QString>
#include <QStringList>
#include <vector>

namespace InstructionCatalogue {

struct Entry {
    const char *keyword;   // job-language keyword ("MOVJ")
    const char *name;      // display name ("点到点")
};

struct Category {
    const char *name;
    std::vector<Entry> entries;
};

// The 18 job categories in list order; the welding category (index 11)
// holds its entries for the given laser seam-sensor vendor.
const std::vector<Category> &jobCategories();
std::vector<Entry> weldingEntries(int laserSensorVendor);
constexpr int kWeldingCategory = 11;
// The ten background-task categories (a global program offers the first
// nine); the two thread entries a global program adds to 程序控制类.
const std::vector<Category> &backgroundTaskCategories();
std::vector<Entry> globalThreadEntries();

// Checks made before an entry's editor opens (job programs).
enum Check : unsigned {
    NeedsExternalAxis = 1,       // "当前机器人没有外部轴,无法插入此指令！"
    NotInCooperativeJob = 2,     // "当前为双机模式工程,无法插入此指令！"
    OnlyInCooperativeJob = 4,    // "当前非双机模式工程,无法插入此指令！"
    NotForRobot2 = 8,            // dual-robot moves of robot 2
    NotInResetProgram = 16,      // "复位程序不支持此指令！" (toast only)
};

// How a catalogue entry opens its editor.
struct OpenRule {
    int typeCode = 0;           // kind handed to the editor catalogue
    int variant = 0;            // keyword variant within the editor
    int titleKind = -1;         // title key (kind, index); kind -1: none
    int titleIndex = 0;
    int titleNumber = -1;       // -1: the job table's row count
    bool hideProgramPage = false;
    int stackPage = -1;         // program page shown under the editor
    unsigned checks = 0;
    bool known = false;
};

// The rule of a keyword in job programs and in background-task programs.
OpenRule jobOpenRule(const QString &keyword);
OpenRule backgroundTaskOpenRule(const QString &keyword);

// How an existing instruction of a kind is opened for modification.
struct ModifyRule {
    int variant = 0;
    int titleKind = -1;
    int titleIndex = 0;
    int titleNumber = -1;
    bool hideProgramPage = false;
    bool startsPositionRefresh = false;
    bool known = false;
};
ModifyRule jobModifyRule(int typeCode);
ModifyRule backgroundTaskModifyRule(int typeCode);

// Every keyword the catalogues list (job, welding blocks, background task).
QStringList allKeywords();

} // namespace InstructionCatalogue
