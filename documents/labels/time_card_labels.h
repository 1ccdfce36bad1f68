#pragma once
#include "frame/data/money.h"
#include "frame/report/report_layout.h"
#include "reports/workers/worker_report_form.h"

#include <optional>

class Connection;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

// " ETIQUETAS PARA CARTÃO PONTO": up to four labels a row for the workers' time cards, per cost centre,
// on the label sheets of an ink-jet or laser printer or on continuous forms of a dot-matrix one, with the
// geometry kept per establishment in `etq` and saved at every print.

// The geometry of `etq`, in millimetres.
struct GeometriaDaEtiqueta {
    int quantidade = 1; // labels a row, 1 to 4
    Money largura, altura, esquerda, superior;
    int impressora = 0;                        // 0 dot-matrix, 1 ink-jet or laser
    int centro = 1;                            // 1: the centre's name is a line
    int qtdcolunas = 0;                        // 0 80 columns, 1 132 columns
    Money larguraformulario, alturaformulario; // 0: by the printer's width; 297
};

// The establishment's saved row, when it has one. Throws DatabaseError.
std::optional<GeometriaDaEtiqueta> lergeometria(Connection& conexao, int empresa);
// Saves the row ("update or insert … matching (empresa)") in one write. Throws DatabaseError.
void gravargeometria(Connection& conexao, int empresa, const GeometriaDaEtiqueta& g);
// Why a geometry cannot print (a label of no width or height, labels a row outside 1 to 4); empty when
// it can.
QString recusadageometria(const GeometriaDaEtiqueta& g);

// What a label carries.
struct LinhasDaEtiqueta {
    bool matricula = true, funcionario = true, funcao = true, relogio = true, horario = true, empresa = true,
         ccustos = true, cnpj = true, mesano = true;
    bool imprimircentro = true; // "Nome C. de Custos" "IMPRIMIR"
    QString meseano;            // the month text of the labels
};

// The month text: the period typed when there is one, otherwise "DEZEMBRO/2026" for the report month;
// empty when "Mês e Ano" is unchecked.
QString meseanodasetiquetas(bool mesano, const QString& periodo, const QDate& mes);
// The lines of a worker's label (row columns FUNMAT, FUNCOD, FUNNOM, FUNCAO, FUNREL, FUNCRT, TURNO, CENTRO)
// for the establishment's EMPNOM, EMPTIP and EMPCGM; a line without a character other than a blank is
// left out, except the first.
QStringList linhasdaetiqueta(const ReportRow& trabalhador, const QString& empnom, int emptip,
                             const QString& empcgm, const LinhasDaEtiqueta& o);

// The layout (`Tffrtetq1`): one band per row of labels, each centre starting a new row.
class Tffrtetq1 : public ReportLayout {
public:
    // `linhas`: per row, each label's text (lines joined by line breaks).
    Tffrtetq1(const GeometriaDaEtiqueta& g, const QList<QStringList>& linhas);
    QString caption = "  ETIQUETAS";
    QList<QStringList> linhas;
    // Box sizes in report units: width Round(largura × 3,8), height Round(altura × 3,3).
    qreal larguradacaixa = 0, alturadacaixa = 0;
};

// The rows of labels: the workers of each centre `porlinha` at a time.
QList<QStringList> linhasdasetiquetas(const QList<CentroImpresso>& centros, int porlinha,
                                      const std::function<QString(const ReportRow&)>& etiqueta);

class Tfreletiq : public WorkerReportForm {
    Q_OBJECT
public:
    explicit Tfreletiq(QWidget* parent = nullptr);
    ~Tfreletiq() override;

    QCheckBox *_matricula, *_funcionario, *_funcao, *_relogio, *_horario, *_empresa, *_ccustos, *_cnpj,
        *_mesano;
    QSpinBox *quantidade, *margemesquerda, *margemsuperior;
    QLineEdit *largura, *altura, *larguraformulario, *alturaformulario;
    QComboBox* modeloimpressora;
    bool demitidos = false;

    // The geometry shown.
    GeometriaDaEtiqueta geometria() const;
    void mostrargeometria(const GeometriaDaEtiqueta& g);
    // Ctrl+D: workers in termination listed or not.
    void alternardemitidos();

protected:
    void abrirfuncionarios(Dataset& linhas, const QString& pcccta) override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(const QList<CentroImpresso>& centros,
                                                    bool somenteatual) override;
    void primeiraExibicao() override;
    void antesdeabrir() override;
    void empresamudou() override;
    const char* unidade() const override { return "ureletiq"; }

private:
    void carregargeometria();
};
extern Tfreletiq* freletiq;
