#pragma once
#include "documents/badges/badge_layouts.h"
#include "reports/workers/chosen_workers.h"
#include "reports/workers/worker_report_form.h"

class QLabel;

// "  CRACHÁS": the workers chosen one by one from the centres' lists, printed on badges of three models or
// a range of bare bars; the establishment's badge picture is kept here too.
class Tfcrachas : public WorkerReportForm {
    Q_OBJECT
public:
    explicit Tfcrachas(QWidget* parent = nullptr);
    ~Tfcrachas() override;

    TrabalhadoresEscolhidos escolhidos; // FUNCOD, FUNNOM, FUNADM, FUNCPF, FUNMAT, by name
    QLabel* mostraimagem = nullptr;
    QAction* excluirimagem = nullptr;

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
    void lerimagem();
};
extern Tfcrachas* fcrachas;

// Stores the establishment's badge picture (`img.cracha`; the row made when missing), or clears it with an
// empty content, in one write. Throws DatabaseError, nothing written.
void gravarimagemdocracha(Connection& conexao, int empresa, const QByteArray& jpeg);
// The badge picture stored for the establishment (null when none).
QImage imagemdocracha(Connection& conexao, int empresa);
