#pragma once
// The process menu. So far it offers the shared number checks that editor
// pages and process screens call (the checks themselves are the editors'
// named checks).
#include <QString>
#include <QWidget>

class TechnologyWidget : public QWidget
{
    Q_OBJECT
public:
    static TechnologyWidget *getInstance();

    // An optional leading minus, digits, optionally a point and one to three
    // (five) digits; no plus sign, no blanks.
    bool isSigned3Decimals(const QString &text) const;
    bool isSigned5Decimals(const QString &text) const;
    // Digits, optionally a point and one to three digits.
    bool isNonNegative3Decimals(const QString &text) const;

private:
    explicit TechnologyWidget(QWidget *parent = nullptr);
};
