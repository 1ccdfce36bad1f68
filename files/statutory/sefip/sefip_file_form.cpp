/*
 * Runs the dialogs that come before a SEFIP.RE is written and turns the expected failures into one
 * error window. The data comes through montar, which is called only after the confirmation and the
 * folder choice, so a cancelled run never reaches it.
 */
#include "files/statutory/sefip/sefip_file_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/core/ini_file.h"
#include "frame/data/database_errors.h"
#include "frame/records/record_writer.h"
#include "frame/services/messages.h"

#include <QDir>

bool gerarsefipre(QWidget* form, const QString& unidade, const QString& modalidade, const QString& codigo,
                  const QString& proposta, const std::function<QString(const QString&)>& escolherpasta,
                  const std::function<ArquivoSefip()>& montar) {
    const QString titulo = atual().titulosistema;
    mensagem(titulo, "Observe a Modalidade do Recolhimento Para a Geração do Arquivo\n\nMODALIDADE SELECIONADA (" +
                         modalidade + ")");
    if (!confirmar(titulo, "Confirma Gerar Arquivo do Código " + codigo + "?")) return false;
    QDir().mkpath(proposta); // a level that cannot be made is passed over: the dialog still opens
    // An absent callback gives an empty folder, the same as a cancelled dialog.
    const QString pasta = escolherpasta ? escolherpasta(proposta) : QString();
    if (pasta.isEmpty()) return false;
    const QString caminho = QDir(pasta).filePath("SEFIP.RE");
    QString erro;
    try {
        ArquivoSefip arquivo = montar();
        // The code and the supplier are set here, over whatever montar left in the header.
        arquivo.cabecalho.codigo = codigo.toInt();
        arquivo.cabecalho.fornecedor = cnpjdofornecedor(caminhoIni(programFolder()));
        // The read ends once the data is in memory, before the file is written.
        dm->zco.endRead();
        gravararquivosefip(caminho, registrosdosefip(arquivo));
    } catch (const SefipError& e) {
        erro = e.message();
    } catch (const DatabaseError& e) {
        erro = e.message();
    } catch (const FileOutputError& e) {
        erro = e.message();
    } catch (const RecordError& e) {
        erro = e.message();
    }
    if (!erro.isEmpty()) {
        // The exception may have come before the endRead above, so the read is ended here too.
        dm->zco.endRead();
        mostrarerro(erro, unidade, form);
        return false;
    }
    mensagem(titulo, "Arquivo \"SEFIP.RE\" Gerado Com Sucesso");
    return true;
}
