#pragma once
// A translator for tests of texts made in C++: it knows only the pairs it
// is given ({context, source} -> text), so a test can switch "language" the
// way the program does (install a new translator) without a catalogue.

#include <QCoreApplication>
#include <QHash>
#include <QPair>
#include <QString>
#include <QTranslator>

namespace corvane::models_test {

class TestTranslator final : public QTranslator {
public:
    using Key = QPair<QString, QString>;

    explicit TestTranslator(QHash<Key, QString> texts) : texts_(std::move(texts)) {}
    ~TestTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return texts_.isEmpty(); }

    QString translate(const char* context, const char* source, const char*, int) const override {
        return texts_.value(Key(QString::fromUtf8(context), QString::fromUtf8(source)));
    }

private:
    QHash<Key, QString> texts_;
};

}  // namespace corvane::models_test
