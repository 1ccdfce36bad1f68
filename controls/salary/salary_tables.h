#pragma once
#include "frame/data/dataset.h"
#include "frame/data/money.h"
#include "frame/forms/modal_form.h"

#include <QDate>
#include <QString>

#include <functional>

class Connection;
class DataGrid;
class QAction;
class QGroupBox;
class QPushButton;
class TCampos;

// The salary tables of an establishment: levels (a row with table code 0) and their bands, each row
// written in the competence it belongs to (nivmac). Every routine writes in one transaction.

// A new level of the month, its code from the generator; returns the code.
int inserirnivel(Connection& conexao, int empresa, const QDate& mes, const QString& descricao);
// Renames a level and every band of the level written in the month.
void renomearnivel(Connection& conexao, int empresa, int nivel, const QDate& mes, const QString& descricao);

struct FaixaSalarial {
    int nivcod = 0;      // the level
    QString nivdes;      // the level's description, kept on the band's row too
    int tabcod = 0;      // 0: a new band, its code from the generator
    QString tabdes;      // the band's description
    Money tabsal;        // the band's amount
};
// Why a band cannot be saved ("" when it can): no level, no description, no positive amount.
QString recusafaixa(const FaixaSalarial& faixa);
// Writes the band as a row of the month: a new one, the band of the month changed, or a band of an
// earlier month's table written again for this month.
void gravarfaixa(Connection& conexao, int empresa, const QDate& mes, const FaixaSalarial& faixa);
// Deletes a band of the month (tabela > 0), or a level with all its bands of the month (tabela 0). Rows
// of other months stay.
void excluirnivel(Connection& conexao, int empresa, int nivel, int tabela, const QDate& mes);

// "  CADASTRO DE NÍVEIS E TABELAS": the levels and bands of the competence (sp_tabeladeniveis) with the
// band editor.
class Tfcadniv : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadniv(QWidget* parent = nullptr);
    ~Tfcadniv() override;

    Dataset lista;
    DataGrid* grid1 = nullptr;
    QGroupBox* box = nullptr;
    int nivcod = 0;
    QString nivdes;
    int tabcod = 0;
    TCampos* tabdes = nullptr;
    TCampos* tabsal = nullptr;
    QPushButton* gravar = nullptr;

    void inserirnivelClick();
    void inserirfaixaClick();
    void alterarClick();
    void excluirClick();
    void gravarClick();
    void imprimirClick();

    // The printed list, installed by the reports when they register.
    static std::function<void(Tfcadniv*)> imprimir;

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void abrirlista();
    void fechareditor();
    // The description asked for a level ("  FAIXA SALARIAL"); false when cancelled.
    bool pedirdescricao(QString& descricao);
};

extern Tfcadniv* fcadniv;
