#pragma once
#include "documents/badges/badge_layouts.h"
#include "reports/workers/worker_report_form.h"

class QLabel;

// "  CRACHÁS": the workers chosen one by one from the centres' lists, printed on badges of three models or
// a range of bare bars; the establishment's badge picture is kept here too.
class Tfcrachas : public WorkerReportForm {
    Q_OBJECT
public:
    explicit Tfcrachas(QWidget* parent = nullptr);
    ~Tfcrachas() override;

    Dataset selecionados; // FUNCOD, FUNNOM, FUNADM, FUNCPF, FUNMAT, by name
    DataGrid* RxDBGrid3 = nullptr;
    QLabel* mostraimagem = nullptr;
    QAction* selecionar = nullptr;
    QAction* excluir = nullptr;
    QAction* excluirimagem = nullptr;

    // The current worker of the centre's list joins the chosen ones (once).
    void selecionarClick();
    // The current chosen row leaves.
    void excluirClick();
    // A click on the picture: a JPG file chosen, asked for and stored.
    void mostraimagemClick();
    void excluirimagemClick();
    // The picture file chosen (tests answer it); empty: none.
    std::function<QString()> escolherimagem;

protected:
    void abrirfuncionarios(Dataset& linhas, const QString& pcccta) override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(const QList<CentroImpresso>& centros,
                                                    bool somenteatual) override;
    void primeiraExibicao() override;
    void empresamudou() override;
    const char* unidade() const override { return "ucrachas"; }

private:
    void mostrarselecionados();
    void lerimagem();
    struct Escolhido {
        int funcod;
        QString funnom, funcpf, funmat;
        QDate funadm;
    };
    QList<Escolhido> escolhidos_;
};
extern Tfcrachas* fcrachas;

// Stores the establishment's badge picture (`img.cracha`; the row made when missing), or clears it with an
// empty content, in one write. Throws DatabaseError, nothing written.
void gravarimagemdocracha(Connection& conexao, int empresa, const QByteArray& jpeg);
// The badge picture stored for the establishment (null when none).
QImage imagemdocracha(Connection& conexao, int empresa);
