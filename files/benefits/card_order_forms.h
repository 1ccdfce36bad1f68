#pragma once
#include "files/benefits/card_order_list.h"
#include "files/benefits/card_orders.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <functional>
#include <memory>

class DataGrid;
class QAction;
class QGridLayout;
class QMenu;
class QPushButton;
class TCampos;

// The shared design of the meal and food card forms: the eligible workers on the left, the workers chosen
// for the competence (`rvv`) on the right, the four move buttons, drag and double click between the lists,
// the order fields above, the printed list (F10) and the order file of the selection. Each operator's
// form gives its header, its lists' statements and what differs in the moves.
class FormularioDeCartao : public ModalForm {
    Q_OBJECT
public:
    FormularioDeCartao(const QString& nome, const QString& legenda, OperadoraCartao operadora, QWidget* parent);
    ~FormularioDeCartao() override;

    const OperadoraCartao operadora;
    OptionForm cabecalho;
    Dataset funcionarios;
    Dataset selecionados;
    DataGrid* gradefuncionarios = nullptr;
    DataGrid* gradeselecionados = nullptr;
    QPushButton* inserirselecionado = nullptr;
    QPushButton* inserirtodos = nullptr;
    QPushButton* excluirselecionado = nullptr;
    QPushButton* excluirtodos = nullptr;
    QAction* gerararquivo = nullptr;
    QAction* imprimir = nullptr;
    QMenu* menufuncionarios = nullptr; // the lists' pop-up menus
    QMenu* menuselecionados = nullptr;

    // The folder of the order file (a dialog in the program; tests give one).
    std::function<QString(const QString& proposta)> escolherpasta;

    // The one handler of the four buttons, told apart by the button's name; the selected list is read
    // again after it. A failure rolls the write back and shows the error window.
    void botaoClick(const QString& nomedobotao);
    // The printed list of the selected list as it stands.
    std::unique_ptr<Tffrtcartao> relatorio();
    void imprimirClick();
    // The order file of the selection in the folder chosen.
    void gerararquivoClick();
    // Opens the lists when closed (the selected list first), as entering them does.
    virtual void abrirlistas();
    virtual void fecharlistas();

protected:
    // The header fields, put above the lists.
    void montarcabecalho(const OptionFields& campos, int porlinha = 7);
    QGridLayout* gradecabecalho = nullptr;
    QWidget* painellistas = nullptr;

    virtual QString titulo() const = 0;
    virtual PedidoDeCartao pedido() = 0;
    virtual Money valor() const { return cabecalho.values().amount("valorrefeicao"); }
    virtual bool admitidos() const { return false; }
    // The selected list's statement and parameters.
    virtual void prepararselecionados();
    // The worker list's statement and parameters.
    virtual void prepararfuncionarios() = 0;
    // Runs the move; throws DatabaseError.
    virtual void mover(const QString& nomedobotao);
    // Esc, by the focus.
    virtual void voltar() = 0;
    // A header field was entered.
    virtual void entrounocabecalho(QWidget* campo) { Q_UNUSED(campo); }

    void reabrirselecionados();
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    QString unidade;

private:
    void sincronizar();
};

// "  GERAÇÃO DE ARQUIVO REFEIÇÃO E ALIMENTAÇÃO VISAVALE".
class Tfrefvisa : public FormularioDeCartao {
    Q_OBJECT
public:
    explicit Tfrefvisa(QWidget* parent = nullptr);
    void done(int result) override;

protected:
    void primeiraExibicao() override;
    QString titulo() const override;
    PedidoDeCartao pedido() override;
    void prepararfuncionarios() override;
    void voltar() override;
};
extern Tfrefvisa* frefvisa;

// "  GERAÇÃO DE ARQUIVO REFEIÇÃO E ALIMENTAÇÃO TICKET RESTAURANTE": a third list of cost centres, whose
// current centre's workers the worker list shows, and the order settings of `tkt`, carried over from the
// previous competence and stored by F4.
class Tfreftick : public FormularioDeCartao {
    Q_OBJECT
public:
    explicit Tfreftick(QWidget* parent = nullptr);

    Dataset centros;
    DataGrid* gradecentros = nullptr;
    // F4: the settings checked, then stored; a refusal stores nothing.
    bool gravarClick();
    void abrirlistas() override;
    void fecharlistas() override;

protected:
    void primeiraExibicao() override;
    QString titulo() const override;
    PedidoDeCartao pedido() override;
    Money valor() const override { return cabecalho.values().amount("tktvlr"); }
    void prepararfuncionarios() override;
    void mover(const QString& nomedobotao) override;
    void voltar() override;
    void entrounocabecalho(QWidget*) override { fecharlistas(); }

private:
    void carregar(const ConfiguracaoTicket& t);
};
extern Tfreftick* freftick;

// "  GERAÇÃO DE ARQUIVO REFEIÇÃO SODEXO": the workers at work without vacation in the month, optionally
// only those admitted in it; the delivery data in `Tfentrsod` (F2).
class Tfsodexo : public FormularioDeCartao {
    Q_OBJECT
public:
    explicit Tfsodexo(QWidget* parent = nullptr);
    void done(int result) override;
    QAction* dadosentrega = nullptr;

protected:
    void primeiraExibicao() override;
    QString titulo() const override;
    PedidoDeCartao pedido() override;
    bool admitidos() const override { return cabecalho.values().index("opcao") == 1; }
    void prepararselecionados() override;
    void prepararfuncionarios() override;
    void voltar() override;
    void entrounocabecalho(QWidget*) override { fecharlistas(); }
};
extern Tfsodexo* fsodexo;

// "   DADOS PARA ENTREGA SODEXO": the establishment's delivery data.
class Tfentrsod : public ModalForm {
    Q_OBJECT
public:
    explicit Tfentrsod(QWidget* parent = nullptr);
    QList<TCampos*> campos; // in the table's order
    EntregaSodexo entrega() const;
    // F4: the required fields checked in order, then stored and the form closed.
    bool gravarClick();

protected:
    void primeiraExibicao() override;
};
extern Tfentrsod* fentrsod;

// "  GERAÇÃO DE ARQUIVO ALIMENTAÇÃO ALELO": the order fields kept in "alelo.ini" of the program's folder;
// the selected list can be narrowed to one cost centre.
class Tfalelo : public FormularioDeCartao {
    Q_OBJECT
public:
    explicit Tfalelo(QWidget* parent = nullptr);
    void done(int result) override;
    QString pastaopcoes; // the program's folder
    QAction* gerartexto = nullptr;
    QAction* selecionarcentro = nullptr;
    // Narrows the selected list to the centre chosen in the shared search ("ultimocentro").
    void selecionarcentroClick();
    // The same for a centre code already chosen.
    void restringiraocentro(int pcccod);

protected:
    void primeiraExibicao() override;
    QString titulo() const override;
    PedidoDeCartao pedido() override;
    bool admitidos() const override { return cabecalho.values().index("opcao") == 1; }
    void prepararselecionados() override;
    void prepararfuncionarios() override;
    void mover(const QString& nomedobotao) override;
    void voltar() override;
    void entrounocabecalho(QWidget* campo) override;

public:
    // Closing the lists also ends the narrowing to a centre.
    void fecharlistas() override;

protected:

private:
    int centro_ = -1;
};
extern Tfalelo* falelo;

