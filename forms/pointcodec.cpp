#include "pointcodec.h"

#include "foundation/helpers.h"
#include "jsonread.h"

#include <QCoreApplication>

#include <cmath>

namespace PointCodec {

namespace {

const char *const kCoordinateNames[] = {
    QT_TRANSLATE_NOOP("PointCodec", "关节"), QT_TRANSLATE_NOOP("PointCodec", "直角"),
    QT_TRANSLATE_NOOP("PointCodec", "工具"), QT_TRANSLATE_NOOP("PointCodec", "用户")};

const char *const kLabelPrefixes[] = {"J", "", "T", "U"};
const char *const kCartesianAxes[] = {"X", "Y", "Z", "A", "B", "C", "D"};

QVector<int> range(int first, int count)
{
    QVector<int> rows;
    for (int i = 0; i < count; ++i)
        rows << first + i;
    return rows;
}

QVector<double> padded(const QVector<double> &block)
{
    QVector<double> out = block;
    if (out.size() < kBlockSize)
        out.resize(kBlockSize);
    return out;
}

int coordOf(const QVector<double> &block)
{
    return block.isEmpty() ? 0 : int(block.at(kCoordIndex));
}

} // namespace

Family familyOf(int robotType)
{
    return RobotTypes::family(robotType);
}

int fieldCount(Family family)
{
    switch (family) {
    case Family::SingleAxis: return 1;
    case Family::ThreeAxisCartesian: return 3;
    case Family::FourAxis: return 4;
    case Family::FiveAxis: return 5;
    case Family::SixAxis: return 6;
    case Family::SevenAxis:
    case Family::None: return 7;
    }
    return 7;
}

bool usesHand(int robotType)
{
    return RobotTypes::posture(robotType) == RobotPosture::Hand;
}

bool usesConfiguration(int robotType)
{
    return RobotTypes::posture(robotType) == RobotPosture::Configuration;
}

int postureValue(int robotType, int handIndex, int configurationIndex, int currentConfiguration)
{
    if (usesConfiguration(robotType))
        return configurationIndex > 0 ? configurationIndex - 1 : currentConfiguration;
    if (usesHand(robotType))
        return handIndex;
    return 0;
}

QString coordinateName(int coord)
{
    if (coord < 0 || coord > 3)
        return {};
    return QCoreApplication::translate("PointCodec", kCoordinateNames[coord]);
}

int coordinateFromName(const QString &name)
{
    for (int c = 0; c < 4; ++c) {
        if (name == coordinateName(c) || name == QString::fromUtf8(kCoordinateNames[c]))
            return c;
    }
    return -1;
}

QStringList axisLabels(int coord)
{
    QStringList labels;
    if (coord < 0 || coord > 3)
        return labels;
    for (int i = 0; i < 7; ++i) {
        if (coord == Joint)
            labels << QStringLiteral("J%1").arg(i + 1);
        else
            labels << QLatin1String(kLabelPrefixes[coord]) + QLatin1String(kCartesianAxes[i]);
    }
    return labels;
}

int coordinateFromLabel(const QString &label)
{
    if (label.contains(QLatin1Char('J')))
        return Joint;
    if (label.contains(QLatin1Char('T')))
        return Tool;
    if (label.contains(QLatin1Char('U')))
        return User;
    return Cartesian;
}

void setCoordinate(QVector<double> &block, int coord)
{
    if (coord < 0 || coord > 3)
        return;
    if (block.size() < 2)
        block.resize(kBlockSize);
    block[kCoordIndex] = coord;
    block[kJointFlagIndex] = coord == Joint ? 0 : 1;
}

bool isShownAngle(int index, int coord)
{
    return coord != Joint && index >= 10 && index <= 12;
}

double toShown(double stored, int index, int coord, AngleUnit unit)
{
    if (unit == AngleUnit::Degrees && isShownAngle(index, coord))
        return radToDeg(stored);
    return stored;
}

double toStored(double shown, int index, int coord, AngleUnit unit)
{
    if (unit == AngleUnit::Degrees && isShownAngle(index, coord))
        return degToRad(shown);
    return shown;
}

QString formatValue(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QVector<int> robotRows()
{
    return range(kFirstAxis, 7);
}

QVector<int> externalRows()
{
    return range(kFirstAxis, 12);
}

QVector<int> dualRows()
{
    return range(kFirstAxis, 14);
}

QVector<int> familyRows(Family family, int coord)
{
    if (family == Family::FourAxis)
        return {7, 8, 9, coord == Joint ? 10 : 12};
    return range(kFirstAxis, fieldCount(family));
}

QStringList showRows(const QVector<double> &block, const QVector<int> &rows, AngleUnit unit, int decimals)
{
    const QVector<double> values = padded(block);
    const int coord = coordOf(values);
    QStringList texts;
    for (int index : rows) {
        const double v = index >= 0 && index < values.size() ? values.at(index) : 0.0;
        texts << formatValue(toShown(v, index, coord, unit), decimals);
    }
    return texts;
}

StoreResult storeRows(const QVector<double> &original, int coord, const QVector<int> &rows,
                      const QStringList &texts, AngleUnit unit, int decimals, double upperBound)
{
    StoreResult result;
    result.block = padded(original);
    QVector<double> block = result.block;
    const bool sameSystem = coordOf(block) == coord;
    setCoordinate(block, coord);
    for (int r = 0; r < rows.size(); ++r) {
        const int index = rows.at(r);
        if (index < 0 || index >= kBlockSize)
            continue;
        const QString text = r < texts.size() ? texts.at(r).trimmed() : QString();
        if (sameSystem && text == formatValue(toShown(block.at(index), index, coord, unit), decimals))
            continue; // shown and left as it was: keep the stored value exactly
        bool ok = false;
        const double shown = text.toDouble(&ok);
        if (!ok || !std::isfinite(shown) || shown > upperBound) {
            result.badField = r + 1;
            return result;
        }
        block[index] = toStored(shown, index, coord, unit);
    }
    result.ok = true;
    result.block = block;
    return result;
}

bool storeFamilyFields(QVector<double> &block, Family family, int coord, const QStringList &texts,
                       AngleUnit unit, int *badField)
{
    const int n = fieldCount(family);
    double t[7] = {0, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < n; ++k) {
        bool ok = false;
        t[k] = k < texts.size() ? texts.at(k).trimmed().toDouble(&ok) : 0.0;
        if (!ok || !std::isfinite(t[k])) {
            if (badField)
                *badField = k + 1;
            return false;
        }
    }
    if (block.size() < kBlockSize)
        block.resize(kBlockSize);
    double axes[7] = {0, 0, 0, 0, 0, 0, 0};
    if (family == Family::FourAxis && coord != Joint) {
        axes[0] = t[0]; axes[1] = t[1]; axes[2] = t[2];
        axes[3] = kFixedAngleA;
        axes[5] = toStored(t[3], 12, coord, unit);
    } else if (family == Family::ThreeAxisCartesian) {
        axes[0] = t[0]; axes[1] = t[1]; axes[2] = t[2];
        axes[3] = kFixedAngleA;
    } else {
        for (int k = 0; k < n; ++k)
            axes[k] = toStored(t[k], kFirstAxis + k, coord, unit);
    }
    for (int k = 0; k < 7; ++k)
        block[kFirstAxis + k] = axes[k];
    if (badField)
        *badField = 0;
    return true;
}

Json::Value conversionPositions(const QVector<double> &block, int count, bool coordAsReal)
{
    const QVector<double> values = padded(block);
    Json::Value pos(Json::arrayValue);
    for (int i = 0; i < count && i < values.size(); ++i) {
        if (i == 0 && coordAsReal)
            pos.append(values.at(i));
        else if (i < kFirstAxis)
            pos.append(int(values.at(i)));
        else
            pos.append(values.at(i));
    }
    return pos;
}

QVector<double> blockFromJson(const Json::Value &array, int minimum)
{
    QVector<double> block;
    if (!array.isArray() || int(array.size()) < minimum)
        return block;
    for (Json::ArrayIndex i = 0; i < array.size(); ++i) {
        if (!JsonRead::at(array, i).isNumeric())
            return {};
        block << JsonRead::toDouble(JsonRead::at(array, i));
    }
    return padded(block);
}

bool recordTexts(const QVector<double> &block, int count, AngleUnit unit, QStringList *texts)
{
    QStringList out;
    if (block.size() < count || count < 2)
        return false;
    const int coord = int(block.at(kCoordIndex));
    for (int i = 0; i < count; ++i) {
        const double v = block.at(i);
        if (!std::isfinite(v))
            return false;
        out << QString::number(toShown(v, i, coord, unit), 'g', 15);
    }
    if (texts)
        *texts = out;
    return true;
}

QVector<double> blockFromRecordTexts(const QStringList &texts, AngleUnit unit)
{
    QVector<double> block(kBlockSize, 0.0);
    if (texts.isEmpty() || texts.size() > kBlockSize)
        return QVector<double>();
    for (int i = 0; i < texts.size(); ++i) {
        bool ok = false;
        const double v = texts.at(i).toDouble(&ok);
        if (!ok || !std::isfinite(v))
            return QVector<double>();
        block[i] = v;
    }
    const int coord = int(block.at(kCoordIndex));
    for (int i = 0; i < texts.size(); ++i)
        block[i] = toStored(block.at(i), i, coord, unit);
    return block;
}

} // namespace PointCodec
