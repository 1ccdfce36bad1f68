#pragma once
#include "calc/vacation/vacation_documents.h"
#include "frame/forms/modal_form.h"

#include <QDate>
#include <QHash>
#include <QKeySequence>

#include <functional>

class DataGrid;
class QAction;
class QMenu;

// The values the workbench hands to the calculation form and the document layouts.
extern int numeroperiodo;       // the enjoyment period (1..3) to calculate; 0 until one is chosen
extern int funcionarioferias;   // the current worker's funcod
extern bool documentosservidor; // the establishment prints the public-servant vacation documents

// Which enjoyment period of an acquisition period may be calculated: the period number (1..3) or 0 with
// the message to show.
struct EscolhaDoPeriodo {
    int periodo = 0;
    QString mensagem;
};
EscolhaDoPeriodo escolherperiodo(int empresa, int funcionario, bool temfuncionario, int condicao,
                                 bool temperiodo, const QDate& inicioaquisitivo, int situacao, int periodo,
                                 const QDate& competencia);

// "   CÁLCULO DE FÉRIAS": the individual vacation workbench. Four linked grids (workers, their acquisition
// periods, the enjoyments of the period, the items of the enjoyment); from them the period to calculate
// (F2, F3, F4 for the 1st, 2nd, 3rd), its deletion (Del), the notice and receipts (F10), the averages
// (Ctrl+M), the absences (Ctrl+G) and the notice of lost vacation (Ctrl+H); the workers of one cost
// centre (F6) and the tax tables (Ctrl+B).
class Tfselfer : public ModalForm {
    Q_OBJECT
public:
    explicit Tfselfer(QWidget* parent = nullptr);
    ~Tfselfer() override;

    DataGrid* grid0 = nullptr;
    DataGrid* grid1 = nullptr;
    DataGrid* grid2 = nullptr;
    DataGrid* grid3 = nullptr;

    QAction* comando(const QString& nome) const { return comandos_.value(nome); }

    void calcularoperiodoClick(int periodo);
    void recalcularClick(); // Ctrl+F10
    void descalcularClick();
    void imprimirferiasClick();
    void imprimirmediasClick();
    void imprimirfaltasClick();
    void imprimirperdaClick();
    void outraempresaClick();
    void desligadosClick();
    void cadastroClick();
    void localizarClick();
    // F6: the workers of the cost centre chosen in the registry search (its account heads functa).
    void centroClick();
    // Ctrl+B: the income-tax and INSS tables of the competence.
    void tabelairfClick();
    // Makes the chosen establishment current and lists its workers; when it cannot be loaded, the
    // message and the workbench closes. False then.
    bool assumirempresa(int empresa);

    // The prints the reports install: the notice with its receipts, and the lost-vacation notice.
    static std::function<void(const ImpressaoDasFerias& impressao, QWidget* dono)> imprimirferias;
    static std::function<void(const ImpressaoDaPerda& impressao, QWidget* dono)> imprimirperda;

protected:
    void primeiraExibicao() override;

private:
    QAction* novo(QWidget* grade, QMenu* menu, const QString& nome, const QString& legenda,
                  const QKeySequence& atalho);
    bool abrirempresa();
    void abrirfuncionarios();
    void funcionarioMudou();
    void periodoMudou();
    void gozoMudou();
    void reposicionar(int funcionario, const QDate& inicioaquisitivo, int periodo = 0);
    bool mostradesligados_ = false;
    QString contacentro_; // the account of the chosen cost centre; empty lists every centre
    QHash<QString, QAction*> comandos_;
    bool fecharaoexibir_ = false;
};
extern Tfselfer* fselfer;

// The column list that heads every worker query of the workbench.
QString camposfuncionarioferias();
