#pragma once
#include "frame/report/fortes_report.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// A report printed as prepared lines whose cells sit where each kind of line puts them: the SEFIP
// conference's two-line worker entries, its column titles over nine amounts and the summary's panels.

struct CelulaDaLinha {
    qreal x = 0, largura = 0;
    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    bool negrito = false;
};
using ModeloDaLinha = QVector<CelulaDaLinha>;

struct LinhaPosicional {
    QString tipo;        // the kind, which names its cells' places
    QStringList celulas; // in the order of its kind's cells; empty cells print nothing
    bool novapagina = false;
};

class Tffrtposicional : public Tffortes {
public:
    // `tipos`: each kind of line with its cells; every line is 13 pixels high in Arial 8.
    Tffrtposicional(const QString& legenda, const QString& titulo, const QMap<QString, ModeloDaLinha>& tipos,
                    Connection* conexao);
    QList<LinhaPosicional> linhas;

protected:
    void beforePrint() override;

private:
    int celulas_ = 0;
};
