#pragma once
#include "frame/app/main_data_module.h"
#include "frame/data/dataset.h"
#include "frame/data/money.h"

#include <QDate>
#include <QString>
#include <QVariant>

// A statement of the main connection with its named parameters, run at once: the terminations' writes
// and the reads between them, inside the caller's write transaction.
class Comando {
public:
    explicit Comando(const QString& sql) : q_(dm->zco) { q_.setSql(sql); }
    Comando& p(const QString& nome, const QVariant& v) {
        q_.setParam(nome, v);
        return *this;
    }
    Comando& p(const QString& nome, const QDate& v) {
        q_.setParam(nome, v);
        return *this;
    }
    Comando& p(const QString& nome, Money v) {
        q_.setParam(nome, v);
        return *this;
    }
    Comando& p(const QString& nome, int v) {
        q_.setParam(nome, v);
        return *this;
    }
    Comando& p(const QString& nome, const QString& v) {
        q_.setParam(nome, v);
        return *this;
    }
    int exec() { return q_.exec(); }
    Dataset& abrir() {
        q_.open();
        return q_;
    }

private:
    Dataset q_;
};
