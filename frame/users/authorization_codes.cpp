/*
 * Finds the code of an authorisation group and compares typed text with it; the ini value is
 * looked up on each check, trimmed, and replaced by the group's default when blank.
 */
#include "frame/users/authorization_codes.h"

#include "frame/core/ini_document.h"
#include "frame/core/ini_file.h"
#include "frame/users/password_hash.h"


QString chaveAutorizacao(GrupoAutorizacao grupo) {
    return grupo == GrupoAutorizacao::Calculos ? "calculos" : "rescisaoferias";
}

QString codigoPadraoAutorizacao(GrupoAutorizacao grupo) {
    return grupo == GrupoAutorizacao::Calculos ? "TRUVEX" : "PERMISSIVA";
}

QString codigoautorizacao(GrupoAutorizacao grupo, const QString& arquivoIni) {
    const QString arquivo = arquivoIni.isEmpty() ? caminhoIni(programFolder()) : arquivoIni;
    const QString valor = IniDocument(arquivo).text(secaoAutorizacao, chaveAutorizacao(grupo)).trimmed();
    return valor.isEmpty() ? codigoPadraoAutorizacao(grupo) : valor;
}

bool autorizacaoconfere(GrupoAutorizacao grupo, const QString& digitado, const QString& arquivoIni) {
    if (digitado.isEmpty()) return false;
    const QString codigo = codigoautorizacao(grupo, arquivoIni);
    // The stored value's form picks the comparison: a hash goes to conferirsenha, while a plain
    // code must match exactly, including case and typed spaces.
    if (ehhashdesenha(codigo)) return conferirsenha(digitado, codigo);
    return digitado == codigo;
}
