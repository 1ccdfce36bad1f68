#pragma once
#include <QString>
#include <QStringList>

// What the main window shows of the current establishment: its caption and the status bar panels.
struct LegendaPrincipal {
    QString caption;
    QStringList painel; // the six status bar panels
};

// Makes `atual().empresaatual` the current establishment with its employer; true when it was loaded
// or none is current, false when that establishment does not exist.
bool carregarempresa();

// Database consistency checks run at every load; false when the program must end.
bool verificarbanco();

// Tells the database who works on what (`set_contexto`).
void definircontexto();

// The caption of the main window for the current values.
QString legendaDoEstabelecimento();
// The status bar panels for the current values.
QStringList paineisDeStatus(const QString& pastaPrograma);

// Where carregarempresa shows its caption and panels (the main window); none in tests.
void definirVisorPrincipal(void (*mostrar)(const LegendaPrincipal&));
// The last caption and panels written (for tests and for a window created later).
const LegendaPrincipal& legendaAtual();
