#pragma once
// The frame of the eSocial event lists (initial and table, non-periodic, periodic events): the month, the
// environment and the form of issue, a column of group buttons that each open the list of one group, the
// grid of the open list with its pop-up menu, the generation and status buttons and the four pages of
// answers, and the form's own eSocial component configured for the lists' group of events.
#include "esocial/generation/event_sending.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

#include <QList>
#include <QStringList>

#include <functional>

class CampoMes;
class DataGrid;
class QAction;
class QComboBox;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class TVkteSocial;

// The sending's report in the four pages ("Dados de Retorno Eventos", "XML de Envio", "XML Retorno",
// "Consulta Status"), the first one shown.
void mostrarrelato(const RelatoDoEnvio& relato, QPlainTextEdit* mmoRet, QPlainTextEdit* Memo1, QPlainTextEdit* Memo2,
                   QPlainTextEdit* mmoStatus, QTabWidget* PageControl1);

class ListaDeEventosESocial : public ModalForm {
    Q_OBJECT
public:
    // grupo: the group of events whose environment the component takes (0 initial and table events,
    // 1 non-periodic, 2 periodic); unidade: the unit named in the error window.
    ListaDeEventosESocial(const QString& nome, const QString& legenda, int grupo, const QString& unidade,
                          QWidget* parent, const QString& pastaprograma);
    ~ListaDeEventosESocial() override;

    Dataset eventos;
    CampoMes* mesinformado = nullptr;
    QComboBox* ambiente = nullptr;
    QComboBox* formaemissao = nullptr;
    QComboBox* opcao = nullptr; // hidden, not read
    QComboBox* categoria = nullptr; // the worker kind, on the lists that filter by it
    QList<QPushButton*> grupos;
    DataGrid* grid1 = nullptr;
    QPushButton* botaogerar = nullptr;
    QPushButton* consultastatus = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QPlainTextEdit* mmoRet = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPlainTextEdit* mmoStatus = nullptr;
    QMenu* popmenu = nullptr; // the grid's pop-up menu
    QAction* gerarxml = nullptr;
    QAction* consultar = nullptr;
    QAction* configuracoes = nullptr;
    QAction* localizar = nullptr;
    TVkteSocial* eSocial = nullptr;

    // Empties the four memos and shows the first page.
    void limparmemos();
    // limparmemos, and the border on the group button of that name only (none for an empty name).
    void ajustarbotao(const QString& nome);
    // The settings form (for a user who holds its right), then the settings applied again.
    void abrirconfiguracoes();
    // Applies the current employer's settings of the form's group to the component.
    bool configurar();
    // The generation and sending of the open list's events as a batch of grupodolote (1 initial and
    // table events, 2 non-periodic, 3 periodic), each row's event built by `montar`: enables
    // "&Gerar e Enviar" (Ins) and the status query (F3).
    void ligarenvio(int grupodolote, MontadorDaLinha montar);
    // ligarenvio for a list whose rows are read by `ler` (its own columns) instead of linhadalista.
    void ligarenvio(int grupodolote, MontadorDaLinha montar, std::function<LinhaDeEvento(const Dataset&)> ler);
    // The group of the next batches, for a form whose lists send events of more than one group.
    void mudargrupodolote(int grupodolote) { grupodolote_ = grupodolote; }
    // Builds, sends and queries (a batch left without answer settled first), shows the four pages and
    // reads the list again.
    void gerareenviar();
    // The status of the selected row's batch sent without its answer yet, written as gerareenviar does.
    void consultarstatus();

protected:
    // A group button, after the last one: its list is opened by `abrir` (which sets the dataset's statement
    // and opens it) behind the wait window; a failure shows the error window and leaves no list open.
    QPushButton* adicionargrupo(const QString& nome, const QString& legenda, std::function<void()> abrir);
    // The worker-kind box ("TODOS" last, and chosen), placed before the group buttons: a change (and
    // entering it, with aoentrar) clears the button's border and the memos and closes the list.
    QComboBox* adicionarcategoria(const QString& legenda, const QStringList& itens, bool aoentrar);
    // The statement of the grid's columns with no row, opened when the grid is entered with no list.
    void setListaVazia(const QString& sql) { listavazia_ = sql; }
    void setColunas(const QStringList& localizar, const QString& chave);
    // Where subclasses put their own boxes above the buttons.
    QVBoxLayout* colunaesquerda = nullptr;
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    int grupo_;
    QString unidade_;

private:
    void mostrarrelato(const RelatoDoEnvio& relato);
    void lerlistadenovo();
    int grupodolote_ = 0;
    MontadorDaLinha montar_;
    std::function<LinhaDeEvento(const Dataset&)> lerlinha_ = linhadalista;
    void abrirlistavazia();
    void fecharlista();
    QString listavazia_;
    QString localizar1_, localizar2_;
};
