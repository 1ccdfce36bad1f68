#pragma once
#include "frame/data/money.h"
#include "frame/report/report_layout.h"
#include "reports/termination/termination_form_report.h"

#include <QStringList>

class Connection;

// The net amount as the terms write it: "R$ 1.234,56 (um mil ... centavos)" in lower case.
QString valorliquidodotermo(Money liquido);
// Every occurrence of the word in every line, ignoring case, replaced by the value.
void substituir(QStringList& linhas, const QString& palavra, const QString& valor);
// The second signature line: the responsible person, then " - " and the CPF and " - " and the position
// when they are given.
QString assinaturadoresponsavel(const QString& emprsp, const QString& empcpa, const QString& empcra);
// Boxes 22 and 27 of the terms: the shorter table of the terms; a dismissal by agreement (multafgts 1)
// prints as on the TRCT.
CausaDoAfastamento causadotermo(int causa, int categoria, int multafgts, int rescfr);
// Box 30 in words.
QString categoriadotermo(int funcat);
// The payment date of the discharge term: the complementary one (resprc) when the complementary
// termination is printed, the normal one (respag) otherwise.
QDate datadaquitacao(const ImpressaoDaRescisao& impressao, const QDate& respag, const QDate& resprc);

// "  TEMO DE HOMOLOGAÇÃO / QUITAÇÃO DE RESCISAO DE CONTRATO DE TRABALHO": the homologation term printed
// behind the TRCT, with the net amount of the TRCT printed just before it (liquidorescisao).
class Tffrthre : public ReportLayout {
public:
    Tffrthre(Connection& conexao, const ImpressaoDaRescisao& impressao);
    void beforePrint() override;
    // The legal text as printed.
    const QStringList& memo() const { return memo_; }
    QString assinatura1, assinatura2;

protected:
    virtual bool quitacao() const { return false; }
    Connection& conexao_;
    ImpressaoDaRescisao impressao_;
    QStringList memo_;
};

// The discharge term: the same page with its own title, text and signature area.
class Tffrtqre : public Tffrthre {
public:
    using Tffrthre::Tffrthre;

protected:
    bool quitacao() const override { return true; }
};
