#pragma once
#include <QString>
#include <QStringList>

// What the main window shows of the current establishment: its caption and the status bar panels.
struct LegendaPrincipal {
    QString caption;
    QStringList painel; // the six status bar panels
};

// Makes `atual().empresaatual` the current establishment with its employer; true when it was loaded
// or none is current, false when that establishment does not exist. It checks the database first
// (verificarbanco) unless `verificar` is false (the start checks it on its own); a failed check ends
// the program's event loop with status 1 and returns false.
bool carregarempresa(bool verificar = true);

// Database consistency checks run at every load (inactive triggers made active again, whatever their
// names); false when the program must end. A failed statement throws DatabaseError.
bool verificarbanco();

// Tells the database who works on what (`set_contexto`).
void definircontexto();

// The caption of the main window for the current values.
QString legendaDoEstabelecimento();
// The status bar panels for the current values; the second names the database of the ini file in
// the program folder ("host/port:path" on a server).
QStringList paineisDeStatus(const QString& pastaPrograma);

// Where carregarempresa shows its caption and panels (the main window); none in tests.
void definirVisorPrincipal(void (*mostrar)(const LegendaPrincipal&));
// The last caption and panels written (for tests and for a window created later).
const LegendaPrincipal& legendaAtual();

// The statements that load the current establishment and check the database, for the code above and
// for the tests that run them on a database.
namespace sqlestabelecimento {
QString estabelecimento();          // :emp -> the establishment's columns and its employer's nrinsc
QString nomesdosadicionais();       // :emp: the names of items 14 to 17 and 68 copied to emp
QString mesmocnpj();                // :cg1, :cg2 -> empreg, empcod
QString planodecentros();           // :cod -> cc0mcc, cc0niv
QString primeiroempregador();       // -> codigo, nmrazao, nrinsc, emppcc, cc0nom
QString empregador();               // :cod -> nmrazao, nrinsc, emppcc, cc0nom
QString gravarescolhadousuario();   // :emp, :cod, :usu
QString contabilizacao();           // -> simnao
QString triggersinativas();         // -> nome
QString quantidadedetriggers();     // -> qtde
QString quantidadedeprocedures();   // -> qtde
QString tamanhodonomedomunicipio(); // -> tamanho
QString definircontexto();          // :emp, :cod, :usu, :mac, :host, :base
} // namespace sqlestabelecimento
