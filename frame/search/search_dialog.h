#pragma once
#include "frame/data/dataset.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class DataGrid;
class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class TCampos;

// The search dialog: a statement, the columns to show and the column to filter on; a modal window
// with a filter box over a read-only grid that narrows the rows as the user types. After Mostrar(),
// PesqOK tells whether a row was chosen, and Dados stands on it.
//
//   TPesquisaZ pesquisa(dm->zco);
//   pesquisa.Caption = "  PESQUISA SINDICATOS";
//   pesquisa.setSql("select * from sin where sinemp=:emp");
//   pesquisa.Parametros = {{"emp", atual().empresaatual}};
//   pesquisa.GridFields = {"sinnom"}; pesquisa.GridDisplay = {"Nome"}; pesquisa.GridColLargura = {"500"};
//   pesquisa.Focus = "SINNOM";
//   pesquisa.Mostrar();
//   if (pesquisa.PesqOK) codigo = pesquisa.Dados.field("sincod").asInteger();
//
// The typed filter text is bound as a parameter, never written into the statement.
class TPesquisaZ : public QObject {
    Q_OBJECT
public:
    explicit TPesquisaZ(Connection& conexao, QObject* parent = nullptr);
    ~TPesquisaZ() override;

    bool ActiveOnShow = true;
    bool AutoAjusteHorizontal = true;
    QString Caption;
    QString Focus;
    QStringList GridDisplay;
    QStringList GridFields;
    QStringList GridColLargura;
    int GridColFocus = 0;
    QString GridColFocusOrder = QStringLiteral("ASC");
    QStringList GridFieldsMask;
    QString GridMask;
    QMenu* GridPopupMenu = nullptr;
    bool GridShowLines = true;
    bool GridZebrar = true;
    QStringList FieldOrderSelected;
    QStringList FieldOrderDefault;
    QStringList FieldSelected;
    QStringList FieldDefault;
    int Height = 491;
    int Width = 250;
    int WidthTCampos = 200;
    QString Versao = QStringLiteral("1.0.6");
    bool PesqOK = false;
    // "typed text=value searched" lines, used with FieldSelected/FieldDefault.
    QStringList TabelaConversao;
    // Values of the statement's named parameters (":emp"), bound at every opening.
    QVariantMap Parametros;

    Connection& Conexao() const { return conexao_; }
    Dataset Dados;

    // The base statement, kept in upper case.
    QString Sql() const { return sql_; }
    void setSql(const QString& sql) { sql_ = sql.toUpper(); }

    // Shows the dialog modally; returns when it closes.
    void Mostrar();
    // Opens Dados with the base statement.
    void executaSQL();
    void RefreshPesquisa();

    // The window while it is shown (tests and the pop-up commands).
    QDialog* janela() const { return janela_; }
    // The column that the filter boxes search, in upper case.
    QString colunaFiltro() const { return colunaFiltro_; }
    // The order in force: column + " ASC" or " DESC".
    QString ordemAtual() const { return ordem_; }

    // Runs the filter of the boxes as they stand (every change of a box calls it).
    void filtrar();
    // A click on the title of grid column `coluna`.
    void clicarTitulo(int coluna);

private:
    void montarJanela();
    void aoMostrar();
    void montarCaixas(const QString& coluna);
    bool colunaEhData(const QString& coluna) const;
    QString campoDaColuna(int coluna) const;
    QString tituloDoCampo(const QString& campo) const;
    void ordenar(const QString& ordem);
    void abrirDados(const QString& sql, const QVariantMap& extras);
    void aplicarMascaras();
    void escolher();
    void aoFechar();
    void mesCorrenteNasDatas();
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    Connection& conexao_;
    QString sql_;
    QPointer<QDialog> janela_;
    QLabel* titulo_ = nullptr;
    TCampos* campos1_ = nullptr;
    QLineEdit* datainicio_ = nullptr;
    QLineEdit* datafinal_ = nullptr;
    QLabel* rotuloA_ = nullptr;
    DataGrid* grade_ = nullptr;
    QString colunaFiltro_;
    QString campoSubstituto_;
    QString ordem_;
    bool modoData_ = false;
};
