#pragma once
// Small helpers shared by the job-language suites.
#include "jobprogram.h"

#include <QFile>
#include <QString>
#include <memory>
#include <string>

namespace TestJobs {

inline const char *kDate = "2021.10.11 09:05:07";

inline std::string readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::string();
    const QByteArray b = f.readAll();
    return std::string(b.constData(), size_t(b.size()));
}

inline void writeFile(const QString &path, const std::string &text)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(text.data(), qint64(text.size()));
}

// A complete job text around the given instruction lines.
inline std::string jobText(const std::string &instructions, const std::string &points = std::string())
{
    return points + "ROBOTTYPE = [R_GENERAL_1S]\nDOUBLEROBOT = [NoCooperative]\nPROVERSION = [1.0.2]\nNOP\n"
           + instructions + (instructions.empty() || instructions.back() == '\n' ? "" : "\n") + "END\n";
}

inline std::unique_ptr<JobProgram> parse(const std::string &text, std::string *error = nullptr)
{
    return std::unique_ptr<JobProgram>(parseJobText(text.data(), text.size(), error));
}

} // namespace TestJobs
