#pragma once
#include <QMetaObject>
#include <QString>

class QLineEdit;
class TPesquisaZ;
class TQzComboEdit;

// The registry search of the main data module: the shared dialog `Pesquisa1` with its pop-up menu
// (F2 "ACESSO AO MENU DE CADASTRO", Ctrl+F2 "CRIAR CADASTRO PADRÃO") and the registry keywords. These
// are Tdm's `Pesquisa1`, `pesquisacadastro`, `acessomenuClick` and `cadastropadraoClick`.
//
//   pesquisacadastro("sindicato");
//   Pesquisa1().Mostrar();
//   if (Pesquisa1().PesqOK) codigo = Pesquisa1().Dados.field("sincod").asInteger();

// The shared dialog, on dm->zco (made again when the main data module changes).
TPesquisaZ& Pesquisa1();

// Configures the shared dialog (or another one) for a registry keyword; an unknown keyword leaves it
// as it was. It adds to the column lists, which the dialog empties when it closes.
void pesquisacadastro(const QString& campo);
void pesquisacadastro(TPesquisaZ& pesquisa, const QString& campo);

// Shows the shared dialog set up for the keyword; true when a row was chosen (Pesquisa1().Dados stands on
// it). A failed reading shows the error window with the caller's unit and window and counts as no choice.
bool escolhernapesquisa(const QString& palavra, const QString& unidade, QWidget* janela);

// F2: opens the registry behind the dialog's focus column, then reads the rows again.
void acessomenuClick(TPesquisaZ& pesquisa);
// Ctrl+F2: creates the registry's default rows when it has none yet, then reads the rows again.
void cadastropadraoClick(TPesquisaZ& pesquisa);

// Connects a combo-edit (F2 or its button) to a keyword search: the chosen row's `colunaCodigo` goes to
// the field and, when given, `colunaNome` to `nome`. A cancelled search changes nothing.
//
//   ligarpesquisa(sindicato, "sindicato", "sincod", nomesindicato, "sinnom");
QMetaObject::Connection ligarpesquisa(TQzComboEdit* campo, const QString& palavra,
                                      const QString& colunaCodigo, QLineEdit* nome = nullptr,
                                      const QString& colunaNome = {});
