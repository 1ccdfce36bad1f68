#pragma once
#include "reports/designer/report_file.h"

#include <QByteArray>
#include <QList>
#include <QPageSize>
#include <QPointF>
#include <QSizeF>
#include <QString>

// The editing of a design page: inserting bands and controls with their first settings, the alignments of
// the selected controls, their order front to back, the grid they snap to, and the designer's own
// clipboard format.

namespace designer {

// The clipboard's format: the controls' component streams, as the design file keeps them.
inline const QString kFormatoDaAreaDeTransferencia = "application/x-remvara-relatorio-controles";
// The grid the controls snap to, in pixels.
inline constexpr int kGrade = 8;
// A new band's height.
inline constexpr qreal kAlturaDaBanda = 45;

// The paper's size at 96 pixels an inch, as the report pages measure it (A4 is 794 x 1123).
QSizeF pixelsdopapel(QPageSize::PageSizeId papel);
// The width and height a band of the report offers its controls: the page inside its margins, and the
// band's height.
QSizeF areadabanda(const DesignReport& report, const DesignBand& band);

// A new band of the class at the end of the report, 45 pixels high, named after its class with the
// first free number.
DesignBand& inserirbanda(DesignReport& report, const QString& className);
// A new control of the class on the band at the point: a label reads "Legenda", an angle label "Legenda
// em Ângulo"; named after its class with the first free number of the report.
DesignControl& inserircontrole(DesignReport& report, DesignBand& band, const QString& className, QPointF ponto);
// The first free name of the report for a component of the class ("TRLLabel3").
QString nomelivre(const DesignReport& report, const QString& className);

// A selected control and the band it stands on.
struct Selecionado {
    DesignBand* band = nullptr;
    QString nome;
};
DesignControl* controleselecionado(const Selecionado& s);

// The ten alignments; the first selected control is the one the others follow, the window is each
// control's band.
enum class Alinhamento {
    CentroDaJanelaNaVertical,
    CentroDaJanelaNaHorizontal,
    CentroNaVertical,
    CentroNaHorizontal,
    IgualarEspacosNaVertical,
    IgualarEspacosNaHorizontal,
    Esquerda,
    Direita,
    Topo,
    Embaixo
};
void alinhar(const DesignReport& report, const QList<Selecionado>& selecao, Alinhamento alinhamento);
// The controls' positions on the grid.
void alinharagrade(const QList<Selecionado>& selecao, int grade = kGrade);
// Sends the selected controls behind the others of their bands, or brings them in front, keeping their
// order among themselves.
void enviarparatras(const QList<Selecionado>& selecao);
void trazerparafrente(const QList<Selecionado>& selecao);
// Deletes the selected controls.
void excluirselecionados(const QList<Selecionado>& selecao);

// The selected controls as the clipboard keeps them; pasted back onto a band under free names.
QByteArray copiarselecionados(const QList<Selecionado>& selecao);
// The pasted controls' names, in order; throws ReportFileError for bytes that are no controls.
QStringList colar(DesignReport& report, DesignBand& band, const QByteArray& bytes);

} // namespace designer
