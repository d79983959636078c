// Installs the storage layer's side of the foundation's hooks: log rows, the
// settings row and the pinyin table all live in the pendant's databases.
#include "layerhooks.h"
#include "teachboxdatabase.h"

namespace {
bool install()
{
    FoundationHooks &hooks = foundationHooks();
    hooks.writeLog = [](int logType, const QString &text) { TeachboxDatabase::insertLog(logType, text); };
    hooks.writeLogRows = [](const QList<QPair<int, QString>> &rows) { TeachboxDatabase::insertLogRows(rows); };
    hooks.saveAppConfig = [] { TeachboxDatabase::getInstance()->saveAppConfig(); };
    hooks.saveUiLanguage = [](int language) { TeachboxDatabase::getInstance()->saveUiLanguage(language); };
    hooks.openStore = [] { TeachboxDatabase::getInstance(); };
    hooks.pinyinDbPath = [] { return TeachboxDatabase::pinyinDbPath(); };
    hooks.pinyinCandidates = [](const QString &letters) { return TeachboxDatabase::pinyinCandidates(letters); };
    return true;
}
const bool installed = install();
} // namespace

// Referenced by the link option of velmo_storage, so that this file is part
// of every program that links the layer.
extern "C" const bool velmo_storage_hooks = installed;
