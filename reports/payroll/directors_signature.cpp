/*
 * Reads, edits and stores the directors' names, functions and signing date held in an
 * establishment's `afp` row. When first shown, the dialog loads that row, or inserts it when
 * missing, fills its fields and copies what it read into the global `assinaturadiretoria`.
 * Prosseguir checks the fields, updates the row and only then replaces the global.
 */
#include "reports/payroll/directors_signature.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/database_errors.h"
#include "frame/data/dataset.h"
#include "frame/services/messages.h"
#include "frame/fields/entry_fields.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

AssinaturaDiretoria assinaturadiretoria;
Tfassdir* fassdir = nullptr;

namespace {
const char* const unidade = "uassdir";
}

AssinaturaDiretoria lerassinaturadiretoria(Connection& conexao, int empresa) {
    Dataset q(conexao);
    q.setSql("select * from afp where afpcod=:cod ");
    q.setParam("cod", empresa);
    q.open();
    AssinaturaDiretoria a;
    // Without a row the result keeps empty names and an invalid date, which the dialog takes as
    // the sign to propose today.
    if (q.isEmpty()) return a;
    for (int i = 0; i < 4; ++i) {
        // The arrays count from 0 and the columns from 1: i=0 reads afpas1 and afpfu1, i=3 reads
        // afpas4 and afpfu4.
        a.assinante[size_t(i)] = q.field(QString("afpas%1").arg(i + 1)).asString().trimmed();
        a.funcaoassinante[size_t(i)] = q.field(QString("afpfu%1").arg(i + 1)).asString().trimmed();
    }
    a.dataassinatura = q.field("afpdta").asDate();
    return a;
}

Tfassdir::Tfassdir(QWidget* parent) : ModalForm("fassdir", "   ASSINATURA DIRETORIA", parent), campos(this) {
    setGlobal(fassdir);
    auto* g = new QGridLayout(this);
    campos.build(g, {dateOption("dataassina", "Data")}, 1);
    const QString funcoes[] = {"Função (1)", "Funçõ (2)", "Função (3)", "Função (4)"};
    OptionFields nomes;
    for (int i = 0; i < 4; ++i)
        nomes << textOption(QString("nome%1").arg(i + 1), QString("Nome (%1)").arg(i + 1), 30)
              << textOption(QString("funcao%1").arg(i + 1), funcoes[i], 30);
    campos.build(g, nomes, 2);
    dataassina = campos.widget<CampoDataCompleta>("dataassina");
    for (int i = 0; i < 4; ++i) {
        // The widgets are found by the option names built above, so a renamed option must change
        // in both loops.
        nome[size_t(i)] = campos.widget<TCampos>(QString("nome%1").arg(i + 1));
        funcao[size_t(i)] = campos.widget<TCampos>(QString("funcao%1").arg(i + 1));
    }
    auto* botao = new QPushButton("&Prosseguir", this);
    botao->setObjectName("prosseguir");
    g->addWidget(botao, 10, 1, Qt::AlignRight);
    connect(botao, &QPushButton::clicked, this, &Tfassdir::prosseguir);
    setHome(dataassina);
}

Tfassdir::~Tfassdir() = default;

void Tfassdir::primeiraExibicao() {
    const int empresa = atual().empresaatual;
    AssinaturaDiretoria lida;
    bool existe = false;
    try {
        Dataset q(dm->zco);
        q.setSql("select afpcod from afp where afpcod=:cod ");
        q.setParam("cod", empresa);
        q.open();
        // Existence is tested on its own because lerassinaturadiretoria returns the same empty
        // value for a missing row and for a blank one.
        existe = !q.isEmpty();
        if (existe) lida = lerassinaturadiretoria(dm->zco, empresa);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
        return;
    }
    // Prosseguir only updates, and an update without a matching row changes nothing, so the row
    // has to exist before the user can save. If the insert fails, the fields and the global stay
    // as they were.
    if (!existe && !gravarnobanco(dm->zco, unidade, this, [&] {
            Dataset i(dm->zco);
            i.setSql("insert into afp (afpcod) values (:cod) ");
            i.setParam("cod", empresa);
            i.exec();
        }))
        return;
    for (int i = 0; i < 4; ++i) {
        nome[size_t(i)]->setText(lida.assinante[size_t(i)]);
        funcao[size_t(i)]->setText(lida.funcaoassinante[size_t(i)]);
    }
    // Today goes only into the field. `lida` keeps its invalid date, so the global gets no date
    // until the user confirms.
    dataassina->setDate(lida.dataassinatura.isValid() ? lida.dataassinatura : QDate::currentDate());
    // Until the directors are confirmed, the sheet signs with what is stored.
    assinaturadiretoria = lida;
    dataassina->setFocus();
}

void Tfassdir::prosseguir() {
    if (!mostrarrecusas(campos.check())) return;
    AssinaturaDiretoria a;
    for (int i = 0; i < 4; ++i) {
        a.assinante[size_t(i)] = nome[size_t(i)]->text().trimmed();
        a.funcaoassinante[size_t(i)] = funcao[size_t(i)]->text().trimmed();
    }
    a.dataassinatura = dataassina->date(); // empty: no date
    const bool gravou = gravarnobanco(dm->zco, unidade, this, [&] {
        Dataset u(dm->zco);
        u.setSql("update afp set afpas1=:as1, afpfu1=:fu1, afpas2=:as2, afpfu2=:fu2, afpas3=:as3, afpfu3=:fu3, "
                 "afpas4=:as4, afpfu4=:fu4, afpdta=:dta where afpcod=:cod ");
        for (int i = 0; i < 4; ++i) {
            u.setParam(QString("as%1").arg(i + 1), a.assinante[size_t(i)]);
            u.setParam(QString("fu%1").arg(i + 1), a.funcaoassinante[size_t(i)]);
        }
        u.setParam("dta", a.dataassinatura);
        u.setParam("cod", atual().empresaatual);
        u.exec();
    });
    // After a failed save the dialog stays open with the typed values, and the global still holds
    // the previous ones.
    if (!gravou) return;
    assinaturadiretoria = a;
    accept();
}
