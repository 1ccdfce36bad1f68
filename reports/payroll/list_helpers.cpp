/*
 * Fills a level combo box from a cost-centre plan and writes database lines to a text file in the
 * program's folder. Both end the database read whether it succeeds or fails, and report errors in
 * a window instead of passing them on.
 */
#include "reports/payroll/list_helpers.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/core/ini_file.h"
#include "frame/data/database_errors.h"
#include "frame/data/dataset.h"
#include "frame/records/record_writer.h"
#include "frame/services/messages.h"

#include <QComboBox>
#include <QFileInfo>

void preencherniveis(QComboBox* nivel, int plano, const QString& unidade, QWidget* dono) {
    QStringList niveis;
    Connection& conexao = dm->zco;
    try {
        niveis = niveisdoplano(conexao, plano);
        conexao.endRead();
    } catch (const DatabaseError& e) {
        conexao.endRead();
        mostrarerro(e.message(), unidade, dono);
    }
    // Signals stay blocked until the function returns, so refilling the list does not fire the
    // combo's handlers; a caller that depends on the new level has to run its rules itself.
    const QSignalBlocker b(nivel);
    nivel->clear();
    nivel->addItems(niveis);
    nivel->setCurrentIndex(niveis.isEmpty() ? -1 : 0);
}

void gravararquivonapasta(const QString& nome, const std::function<QStringList()>& linhas, const QString& unidade,
                          QWidget* dono, bool perguntar) {
    QString pasta = programFolder();
    while (pasta.endsWith('/') || pasta.endsWith('\\'))
        pasta.chop(1);
    // The question comes before the database is read, so a refusal costs nothing and leaves the
    // file untouched.
    if (perguntar && QFileInfo(pasta + "/" + nome).isFile() &&
        !confirmarpadraonao(atual().titulosistema,
                            "O Arquivo " + nome + " Já Existe na Pasta " + pasta + ". Deseja Substituí-lo?"))
        return;
    try {
        // All lines are in memory before the file object is created, so a failed read never
        // reaches the file.
        const QStringList texto = linhas();
        dm->zco.endRead();
        RecordFile arquivo(pasta + "/" + nome);
        for (const QString& l : texto)
            arquivo.add(l);
        arquivo.commit();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, dono);
        return;
    } catch (const RecordError& e) {
        mostrarerro(e.message(), unidade, dono);
        return;
    } catch (const FileOutputError& e) {
        mostrarerro(e.message(), unidade, dono);
        return;
    }
    mensagem(atual().titulosistema, "Arquivo " + nome + " gerado na pasta " + pasta);
}
