#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/report/report_layout.h"

#include <functional>
#include <memory>

class DataGrid;
class QComboBox;
class QLineEdit;
class QTextDocument;

// The statements of the collective text for signature; `selecao` is the kind of worker, 9 for all.
namespace sqlcoletivo {
QString selecionados();             // :emp
QString funcionarios(int selecao);  // :emp [, :tfu]
QString inserirselecionado();       // :emp, :cod, :nom
QString inserirtodos(int selecao);  // :emp [, :tfu]
QString excluirselecionado();       // :emp, :cod
QString excluirtodos();             // :emp
} // namespace sqlcoletivo

// The text that heads every page: the file read whole, its placeholder words filled from an empty record
// of document variables (they come out empty) and its asterisks removed. Rich text when the file is one,
// plain text otherwise. A file that cannot be read throws RtfError.
std::shared_ptr<QTextDocument> textocoletivo(const QString& arquivo);

// The layout: the text at the top of every page, then the selected workers' names, each with a
// signature line when asked, and "Página:" n/total at the foot.
class Tffrtrela : public ReportLayout {
public:
    Tffrtrela(std::shared_ptr<const ReportDataSource> selecionados, std::shared_ptr<QTextDocument> texto,
              bool assinatura);
};

// "RELAÇÃO DE FUNCIONÁRIOS": the workers of the establishment and the selection kept in `funtmp`.
class Tfrelacao : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelacao(QWidget* parent = nullptr);

    Dataset funcionarios;
    Dataset selecionados;
    QComboBox* selecao = nullptr;
    QComboBox* assinatura = nullptr;
    QLineEdit* arquivo = nullptr;
    DataGrid* RxDBGrid1 = nullptr;
    DataGrid* RxDBGrid2 = nullptr;

    void inserirselecionado(); // ">"
    void inserirtodos();       // ">>>"
    void excluirselecionado(); // "<"
    void excluirtodos();       // "<<<"
    void escolherarquivo();    // the file dialog; cancel empties the field
    void editararquivo();      // "EDITAR O ARQUIVO PARA IMPRESSÃO" (F3)
    void imprimir();           // "IMPRIMIR" (F10)

    std::function<QString()> dialogodearquivo;        // the chosen path, empty when cancelled
    std::function<void(ReportLayout&)> visualizar;    // the preview

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void gravar(const QString& sql, const std::function<void(Dataset&)>& parametros);
    void seguir();
};

extern Tfrelacao* frelacao;
void abrirtextocoletivo();
