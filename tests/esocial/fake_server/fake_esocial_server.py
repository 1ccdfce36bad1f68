#!/usr/bin/env python3
"""A stand-in for the eSocial web services, for the tests: HTTPS on 127.0.0.1 with a certificate of
the test's own authority, a client certificate required, and the two services (sending a batch,
querying a batch) answering canned documents of the published return layouts by the scenario the test
chooses. Every request is checked (path, Content-Type, SOAPAction, the envelope's elements, the batch
against its schema, each event's signature with xmlsec1) and recorded, one JSON line each, in the log.
The test starts it, reads "PORTA <n>" from its output and ends it by its pid; it also ends by itself
after --vida seconds.
"""
import argparse
import http.server
import json
import os
import re
import shutil
import socket
import socketserver
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import xml.etree.ElementTree as ET

SOAP = "http://schemas.xmlsoap.org/soap/envelope/"
SERVICO_ENVIO = "http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0"
SERVICO_CONSULTA = ("http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/consulta/"
                    "retornoProcessamento/v1_1_0")
LOTE = "http://www.esocial.gov.br/schema/lote/eventos/envio/v1_1_1"
CONSULTA = "http://www.esocial.gov.br/schema/lote/eventos/envio/consulta/retornoProcessamento/v1_0_0"
CAMINHO_ENVIO = "/servicos/empregador/enviarloteeventos/WsEnviarLoteEventos.svc"
CAMINHO_CONSULTA = "/servicos/empregador/consultarloteeventos/WsConsultarLoteEventos.svc"
ACAO_ENVIO = SERVICO_ENVIO + "/ServicoEnviarLoteEventos/EnviarLoteEventos"
ACAO_CONSULTA = SERVICO_CONSULTA + "/ServicoConsultarLoteEventos/ConsultarLoteEventos"

ENVIO = {  # scenario: (canned document, how it is wrapped)
    "aceito": ("envio-201.xml", "simples"),
    "aceito-ns2": ("envio-201.xml", "ns2"),
    "aceito-escapado": ("envio-201.xml", "escapado"),
    "rejeitado": ("envio-401.xml", "simples"),
    "lento": ("envio-201.xml", "lento"),
    "erro500": (None, "erro500"),
    "fechar": (None, "fechar"),
    "semresultado": (None, "semresultado"),
    "ilegivel": (None, "ilegivel"),
}
CONSULTA_CENARIOS = {
    "processando": ("consulta-101.xml", "simples"),
    "processado": ("consulta-201.xml", "simples"),
    # Built from the Ids of the last batch received: every event processed with a receipt, the first one
    # refused with an occurrence, or every one a duplicate answered with the receipt it already has.
    "eco": (None, "eco"),
    "eco-recusa": (None, "eco-recusa"),
    "eco-duplicado": (None, "eco-duplicado"),
    # The first query of a batch finds it still processing (101); the next ones as "eco".
    "eco-depois": (None, "eco-depois"),
}


def semdeclaracao(texto):
    return re.sub(r"^\s*<\?xml[^>]*\?>\s*", "", texto)


def xmllint(documento, esquema):
    with tempfile.NamedTemporaryFile("w", suffix=".xml", delete=False, encoding="utf-8") as f:
        f.write(documento)
    try:
        r = subprocess.run(["xmllint", "--noout", "--nonet", "--schema", esquema, f.name],
                           capture_output=True, text=True, timeout=60)
        return r.returncode == 0, (r.stdout + r.stderr).strip()
    finally:
        os.unlink(f.name)


class Servidor(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True

    def __init__(self, opcoes, contexto):
        self.opcoes = opcoes
        self.contexto = contexto
        self.trava = threading.Lock()
        self.ultimos = []
        self.recibos = 0
        self.consultado = False
        super().__init__(("127.0.0.1", 0), Tratador)

    def registrar(self, entrada):
        with self.trava, open(self.opcoes.registro, "a", encoding="utf-8") as f:
            f.write(json.dumps(entrada, ensure_ascii=False) + "\n")

    def get_request(self):
        bruto, endereco = self.socket.accept()
        self.registrar({"conexao": True})
        bruto.settimeout(30)
        try:
            return self.contexto.wrap_socket(bruto, server_side=True), endereco
        except (ssl.SSLError, OSError) as e:
            self.registrar({"tls": str(e)})
            bruto.close()
            raise


class Tratador(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, formato, *args):
        pass

    def do_POST(self):
        op = self.server.opcoes
        tamanho = int(self.headers.get("Content-Length", "0"))
        corpo = self.rfile.read(tamanho).decode("utf-8")
        certificado = self.connection.getpeercert() or {}
        nome = ""
        for rdn in certificado.get("subject", ()):
            for chave, valor in rdn:
                if chave == "commonName":
                    nome = valor
        entrada = {"caminho": self.path, "tipo": self.headers.get("Content-Type", ""),
                   "acao": self.headers.get("SOAPAction", ""), "certificado": nome, "erros": []}
        erros = entrada["erros"]
        acao = entrada["acao"].strip('"')
        if self.path == CAMINHO_ENVIO:
            entrada["servico"] = "envio"
            servico, operacao, parametro, esperada = SERVICO_ENVIO, "EnviarLoteEventos", "loteEventos", ACAO_ENVIO
        elif self.path == CAMINHO_CONSULTA:
            entrada["servico"] = "consulta"
            servico, operacao, parametro, esperada = SERVICO_CONSULTA, "ConsultarLoteEventos", "consulta", ACAO_CONSULTA
        else:
            erros.append("caminho desconhecido: " + self.path)
            servico = operacao = parametro = esperada = None
        if not entrada["tipo"].startswith("text/xml"):
            erros.append("Content-Type: " + entrada["tipo"])
        if esperada and acao != esperada:
            erros.append("SOAPAction: " + acao)
        if servico:
            self.conferir(corpo, servico, operacao, parametro, entrada)
        self.server.registrar(entrada)
        if erros:
            return self.responder(500, "<s:Envelope xmlns:s=\"%s\"><s:Body><s:Fault><faultcode>s:Client</faultcode>"
                                  "<faultstring>%s</faultstring></s:Fault></s:Body></s:Envelope>"
                                  % (SOAP, "; ".join(erros).replace("&", "&amp;").replace("<", "&lt;")))
        if entrada["servico"] == "envio":
            documento, forma = ENVIO[op.envio]
        else:
            documento, forma = CONSULTA_CENARIOS[op.consulta]
        self.resposta(operacao, servico, documento, forma)

    def conferir(self, corpo, servico, operacao, parametro, entrada):
        erros = entrada["erros"]
        try:
            raiz = ET.fromstring(corpo.encode("utf-8"))
        except ET.ParseError as e:
            erros.append("envelope ilegível: %s" % e)
            return
        caminho = "{%s}Body/{%s}%s/{%s}%s" % (SOAP, servico, operacao, servico, parametro)
        no = raiz.find(caminho)
        if raiz.tag != "{%s}Envelope" % SOAP or no is None or len(no) != 1:
            erros.append("envelope sem " + caminho)
            return
        bruto = re.search(r"<(?:\w+:)?%s>(.*)</(?:\w+:)?%s>" % (parametro, parametro), corpo, re.S)
        documento = bruto.group(1) if bruto else ""
        if operacao == "ConsultarLoteEventos":
            ok, msg = xmllint(documento, os.path.join(self.server.opcoes.pasta_esquemas, "ConsultaLoteEventos-v1_1_0.xsd"))
            if not ok:
                erros.append("consulta fora do esquema: " + msg)
            protocolo = no[0].find("{%s}consultaLoteEventos/{%s}protocoloEnvio" % (CONSULTA, CONSULTA))
            entrada["protocolo"] = protocolo.text if protocolo is not None else None
            return
        ok, msg = xmllint(documento, os.path.join(self.server.opcoes.pasta_esquemas, "EnvioLoteEventos-v1_1_1.xsd"))
        if not ok:
            erros.append("lote fora do esquema: " + msg)
        lote = no[0].find("{%s}envioLoteEventos" % LOTE)
        entrada["grupo"] = lote.get("grupo") if lote is not None else None
        entrada["eventos"] = []
        for m in re.finditer(r'<evento Id="([^"]*)">(.*?)</evento>', documento, re.S):
            evento = m.group(2).lstrip()
            elemento = re.search(r"<eSocial[^>]*>\s*<(\w+)", evento)
            elemento = elemento.group(1) if elemento else ""
            with tempfile.NamedTemporaryFile("w", suffix=".xml", delete=False, encoding="utf-8") as f:
                f.write(evento)
            r = subprocess.run(["xmlsec1", "--verify", "--trusted-pem", self.server.opcoes.ca,
                                "--id-attr:Id", elemento, f.name], capture_output=True, text=True, timeout=60)
            os.unlink(f.name)
            entrada["eventos"].append({"id": m.group(1), "elemento": elemento, "assinatura": r.returncode == 0})
            self.server.ultimos = [e["id"] for e in entrada["eventos"]]
            self.server.consultado = False
            if r.returncode != 0:
                erros.append("assinatura do evento %s não confere: %s" % (m.group(1), r.stderr.strip()))

    def resposta(self, operacao, servico, documento, forma):
        if forma == "fechar":
            self.close_connection = True
            self.connection.shutdown(socket.SHUT_RDWR)
            return
        if forma == "erro500":
            return self.responder(500, "<s:Envelope xmlns:s=\"%s\"><s:Body><s:Fault><faultcode>s:Server</faultcode>"
                                  "<faultstring>Servico indisponivel</faultstring></s:Fault></s:Body></s:Envelope>" % SOAP)
        if forma == "lento":
            time.sleep(7)
        if forma == "eco-depois" and self.server.ultimos and not self.server.consultado:
            self.server.consultado = True
            texto = semdeclaracao(self.server.documentos.get("consulta-101.xml", ""))
        elif forma.startswith("eco"):
            texto = self.eco(forma)
        else:
            texto = semdeclaracao(self.server.documentos.get(documento, ""))
        abre = "<%sResponse xmlns=\"%s\">" % (operacao, servico)
        fecha = "</%sResponse>" % operacao
        resultado = "<{0}Result>{1}</{0}Result>".format(operacao, texto)
        if forma == "ns2":
            abre = "<ns2:%sResponse xmlns:ns2=\"%s\">" % (operacao, servico)
            fecha = "</ns2:%sResponse>" % operacao
            resultado = "<ns2:{0}Result>{1}</ns2:{0}Result>".format(operacao, texto)
        elif forma == "escapado":
            resultado = "<{0}Result>{1}</{0}Result>".format(
                operacao, texto.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;"))
        elif forma == "semresultado":
            resultado = ""
        elif forma == "ilegivel":
            resultado = "<{0}Result>nada que se leia aqui</{0}Result>".format(operacao)
        try:
            self.responder(200, "<s:Envelope xmlns:s=\"%s\"><s:Body>%s%s%s</s:Body></s:Envelope>"
                           % (SOAP, abre, resultado, fecha))
        except OSError:
            pass

    def eco(self, forma):
        """The processing of the last batch received, event by event, in the return layout."""
        ide = "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>11444777</nrInsc></ideEmpregador>"
        eventos = ""
        for n, id_ in enumerate(self.server.ultimos):
            with self.server.trava:
                self.server.recibos += 1
                recibo = "1.2.%019d" % self.server.recibos
            recusado = forma == "eco-recusa" and n == 0
            duplicado = forma == "eco-duplicado"
            if recusado:
                processamento = ("<cdResposta>401</cdResposta><descResposta>Lote Incorreto - Erro preenchimento."
                                 "</descResposta><versaoAppProcessamento>2.4.1.0</versaoAppProcessamento>"
                                 "<dhProcessamento>2021-03-05T08:10:02</dhProcessamento><ocorrencias><ocorrencia>"
                                 "<tipo>1</tipo><codigo>1760</codigo><descricao>Código de FPAS inválido.</descricao>"
                                 "<localizacao>/eSocial/evtTabLotacao/infoLotacao</localizacao></ocorrencia>"
                                 "</ocorrencias>")
                fim = ""
            else:
                processamento = ("<cdResposta>%s</cdResposta><descResposta>%s</descResposta>"
                                 "<versaoAppProcessamento>2.4.1.0</versaoAppProcessamento>"
                                 "<dhProcessamento>2021-03-05T08:10:02</dhProcessamento>"
                                 % (("202", "Sucesso com advertência.") if duplicado else ("201", "Sucesso.")))
                fim = "<recibo><nrRecibo>%s</nrRecibo><hash>dGVzdGUgZGUgaGFzaA==</hash></recibo>" % recibo
            eventos += ('<evento Id="%s"%s><retornoEvento><eSocial xmlns="http://www.esocial.gov.br/schema/evt/'
                        'retornoEvento/v1_1_2"><retornoEvento Id="ID11144477700000020210305080910%05d">%s<recepcao>'
                        '<tpAmb>2</tpAmb><dhRecepcao>2021-03-05T08:09:11</dhRecepcao><versaoAppRecepcao>1.1.0.0'
                        '</versaoAppRecepcao><protocoloEnvioLote>1.2.202103.0000000000000000042</protocoloEnvioLote>'
                        '</recepcao><processamento>%s</processamento>%s</retornoEvento></eSocial></retornoEvento>'
                        '</evento>' % (id_, ' evtDupl="true"' if duplicado else "", n + 1, ide, processamento, fim))
        return ('<eSocial xmlns="%s"><retornoProcessamentoLoteEventos>%s<ideTransmissor><tpInsc>1</tpInsc>'
                '<nrInsc>11444777000161</nrInsc></ideTransmissor><status><cdResposta>201</cdResposta>'
                '<descResposta>Lote Processado com Sucesso.</descResposta></status><dadosRecepcaoLote>'
                '<dhRecepcao>2021-03-05T08:09:11</dhRecepcao><versaoAplicativoRecepcao>1.1.0.0'
                '</versaoAplicativoRecepcao><protocoloEnvio>1.2.202103.0000000000000000042</protocoloEnvio>'
                '</dadosRecepcaoLote><dadosProcessamentoLote><versaoAplicativoProcessamentoLote>2.4.1.0'
                '</versaoAplicativoProcessamentoLote></dadosProcessamentoLote><retornoEventos>%s</retornoEventos>'
                '</retornoProcessamentoLoteEventos></eSocial>'
                % ("http://www.esocial.gov.br/schema/lote/eventos/envio/retornoProcessamento/v1_3_0", ide, eventos))

    def responder(self, status, texto):
        dados = texto.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", "text/xml; charset=utf-8")
        self.send_header("Content-Length", str(len(dados)))
        self.end_headers()
        self.wfile.write(dados)


def validarrespostas(opcoes, pasta_esquemas):
    """Each canned document against its return schema, and each event return inside a query answer
    against the event return schema: a canned answer out of its layout stops the server."""
    documentos = {}
    for nome in sorted(os.listdir(opcoes.respostas)):
        with open(os.path.join(opcoes.respostas, nome), encoding="utf-8") as f:
            documentos[nome] = f.read()
    for nome, texto in documentos.items():
        esquema = "RetornoEnvioLoteEventos-v1_1_0.xsd" if nome.startswith("envio") else "RetornoProcessamentoLote-v1_3_0.xsd"
        ok, msg = xmllint(texto, os.path.join(pasta_esquemas, esquema))
        if not ok:
            sys.exit("resposta %s fora do esquema %s: %s" % (nome, esquema, msg))
        for m in re.finditer(r'<eSocial xmlns="http://www.esocial.gov.br/schema/evt/retornoEvento/[^"]*">.*?</eSocial>',
                             texto, re.S):
            ok, msg = xmllint(m.group(0), os.path.join(pasta_esquemas, "RetornoEvento-v1_1_2.xsd"))
            if not ok:
                sys.exit("retorno de evento em %s fora do esquema: %s" % (nome, msg))
    return documentos


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--ca", required=True)
    p.add_argument("--certificado", required=True)
    p.add_argument("--chave", required=True)
    p.add_argument("--esquemas", required=True)
    p.add_argument("--respostas", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "respostas"))
    p.add_argument("--registro", required=True)
    p.add_argument("--envio", default="aceito", choices=sorted(ENVIO))
    p.add_argument("--consulta", default="processado", choices=sorted(CONSULTA_CENARIOS))
    p.add_argument("--vida", type=int, default=180)
    opcoes = p.parse_args()

    # The published schemas, laid out as their imports expect (the event return schema imports the
    # signature schema from "../xmldsig/").
    trabalho = tempfile.mkdtemp(prefix="esocial-falso-")
    opcoes.pasta_esquemas = os.path.join(trabalho, "esquemas")
    os.makedirs(opcoes.pasta_esquemas)
    os.makedirs(os.path.join(trabalho, "xmldsig"))
    for nome in os.listdir(opcoes.esquemas):
        if nome.endswith(".xsd"):
            shutil.copy(os.path.join(opcoes.esquemas, nome), opcoes.pasta_esquemas)
    shutil.copy(os.path.join(opcoes.esquemas, "xmldsig-core-schema.xsd"), os.path.join(trabalho, "xmldsig"))
    documentos = validarrespostas(opcoes, opcoes.pasta_esquemas)

    contexto = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    contexto.minimum_version = ssl.TLSVersion.TLSv1_2
    contexto.load_cert_chain(opcoes.certificado, opcoes.chave)
    contexto.verify_mode = ssl.CERT_REQUIRED
    contexto.load_verify_locations(opcoes.ca)
    servidor = Servidor(opcoes, contexto)
    servidor.documentos = documentos
    threading.Timer(opcoes.vida, lambda: os._exit(0)).start()
    print("PORTA %d" % servidor.server_address[1], flush=True)
    try:
        servidor.serve_forever()
    finally:
        shutil.rmtree(trabalho, ignore_errors=True)


if __name__ == "__main__":
    main()
