-- The standard texts of the document models (row 0 of cto): rich text in code page 1252 with the
-- placeholder words of the fill. A missing model file is written from the establishment's row, or
-- from this one; the editor restores a model from it.
INSERT INTO cto (ctremp) VALUES (0);
UPDATE cto SET ctrexp = '{\rtf1\ansi\ansicpg1252\deff0\uc1
{\fonttbl{\f0\fnil\fcharset0 Arial;}}
\pard\qc\sa240 {\f0\fs28\b CONTRATO DE TRABALHO A T\''cdTULO DE EXPERI\''caNCIA}\par
\pard\qj\sa120 {\f0\fs22 Pelo presente instrumento particular, de um lado tremp, com sede em trend, trcid, inscrita sob o n\''ba trcgc, doravante denominada EMPREGADORA, e de outro lado trfun, portador(a) da CTPS n\''ba trctp, s\''e9rie trser-truct, doravante denominado(a) EMPREGADO(A), celebram o presente contrato de trabalho a t\''edtulo de experi\''eancia, nos termos do artigo 443, \''a7 2\''ba, al\''ednea "c", da Consolida\''e7\''e3o das Leis do Trabalho, mediante as cl\''e1usulas seguintes:}\par
\pard\qj\sa120 {\f0\fs22 1. O(A) EMPREGADO(A) exercer\''e1 a fun\''e7\''e3o de trcar, com o sal\''e1rio de R$ trsal (trex1) trtsa, pago at\''e9 o quinto dia \''fatil do m\''eas seguinte ao vencido.}\par
\pard\qj\sa120 {\f0\fs22 2. O hor\''e1rio de trabalho ser\''e1: de segunda a quinta-feira, trtur; sexta-feira, vsex; s\''e1bado, vsab.}\par
\pard\qj\sa120 {\f0\fs22 3. Este contrato vigorar\''e1 por trprz dias, de tradm a trven, e poder\''e1 ser prorrogado uma \''fanica vez por mais trpr2 dias, at\''e9 trve2, sem exceder o total de 90 (noventa) dias (artigo 445, par\''e1grafo \''fanico, da CLT).}\par
\pard\qj\sa120 {\f0\fs22 4. Vencido o prazo sem manifesta\''e7\''e3o das partes, o contrato passar\''e1 a vigorar por prazo indeterminado.}\par
\pard\qj\sa120 {\f0\fs22 5. O(A) EMPREGADO(A) cumprir\''e1 o regulamento interno da EMPREGADORA e responder\''e1 pelos danos que causar, autorizado o desconto correspondente em caso de dolo ou quando assim acordado (artigo 462, \''a7 1\''ba, da CLT).}\par
\pard\qj\sa120 {\f0\fs22 E, por estarem de acordo, as partes assinam o presente em duas vias de igual teor.}\par
\pard\qj\sa120 {\f0\fs22 }\par
\pard\qj\sa120 {\f0\fs22 trdia}\par
\pard\qj\sa120 {\f0\fs22 }\par
\pard\qj\sa120\tqc\tx2400\tqc\tx7200 {\f0\fs22 \tab ____________________________\tab ____________________________}\par
\pard\qj\sa120\tqc\tx2400\tqc\tx7200 {\f0\fs22 \tab tremp\tab trfun}}
' WHERE ctremp = 0;
UPDATE cto SET ctrtmp = '{\rtf1\ansi\ansicpg1252\deff0\uc1
{\fonttbl{\f0\fnil\fcharset0 Arial;}}
\pard\qc\sa240 {\f0\fs28\b CONTRATO DE TRABALHO TEMPOR\''c1RIO}\par
\pard\qj\sa120 {\f0\fs22 Pelo presente instrumento, tremp, com sede em trend, trcid, inscrita sob o n\''ba trcgc, e trfun, portador(a) da CTPS n\''ba trctp, s\''e9rie trser-truct, CPF trcpf, celebram contrato de trabalho tempor\''e1rio, nos termos da Lei n\''ba 6.019, de 3 de janeiro de 1974, mediante as cl\''e1usulas seguintes:}\par
\pard\qj\sa120 {\f0\fs22 1. O(A) contratado(a) prestar\''e1 servi\''e7os na fun\''e7\''e3o de trcar junto ao tomador de servi\''e7os de endere\''e7o treto, trcto, inscrito sob o n\''ba trcgt.}\par
\pard\qj\sa120 {\f0\fs22 2. O sal\''e1rio ser\''e1 de R$ trsal (trex1) trtsa, com o hor\''e1rio: de segunda a quinta-feira, trtur; sexta-feira, vsex; s\''e1bado, vsab.}\par
\pard\qj\sa120 {\f0\fs22 3. O contrato vigorar\''e1 por trprz dias, de tradm a trven, e poder\''e1 ser prorrogado nos limites da lei.}\par
\pard\qj\sa120 {\f0\fs22 E, por estarem de acordo, as partes assinam o presente em duas vias de igual teor.}\par
\pard\qj\sa120 {\f0\fs22 }\par
\pard\qj\sa120 {\f0\fs22 trdia}\par
\pard\qj\sa120 {\f0\fs22 }\par
\pard\qj\sa120\tqc\tx2400\tqc\tx7200 {\f0\fs22 \tab ____________________________\tab ____________________________}\par
\pard\qj\sa120\tqc\tx2400\tqc\tx7200 {\f0\fs22 \tab tremp\tab trfun}}
' WHERE ctremp = 0;
UPDATE cto SET decdep = '{\rtf1\ansi\ansicpg1252\deff0\uc1
{\fonttbl{\f0\fnil\fcharset0 Arial;}}
\pard\qc\sa240 {\f0\fs28\b DECLARA\''c7\''c3O DE DEPENDENTES}\par
\pard\qj\sa120 {\f0\fs22 Eu, trfun, portador(a) da CTPS n\''ba trctp, s\''e9rie trser-truct, CPF trcpf, empregado(a) de tremp, declaro, para fins de dedu\''e7\''e3o do imposto de renda retido na fonte e de sal\''e1rio-fam\''edlia, que tenho como dependentes as pessoas relacionadas abaixo, comprometendo-me a comunicar por escrito qualquer altera\''e7\''e3o.}\par
\pard\qj\sa120 {\f0\fs22 Declaro ainda estar ciente de que a falsidade desta declara\''e7\''e3o constitui crime previsto no C\''f3digo Penal e falta grave para os fins do artigo 482 da CLT.}\par
\pard\qj\sa120 {\f0\fs22 }\par
\pard\qj\sa120 {\f0\fs22 trdia}\par
\pard\qj\sa120 {\f0\fs22 }\par
\pard\qj\sa120\tqc\tx2400\tqc\tx7200 {\f0\fs22 \tab ____________________________\tab ____________________________}\par
\pard\qj\sa120\tqc\tx2400\tqc\tx7200 {\f0\fs22 \tab tremp\tab trfun}}
' WHERE ctremp = 0;
UPDATE cto SET tersfa = '{\rtf1\ansi\ansicpg1252\deff0\uc1
{\fonttbl{\f0\fnil\fcharset0 Arial;}}
\pard\qc\sa240 {\f0\fs28\b TERMO DE RESPONSABILIDADE}\par
\pard\qc\sa120 {\f0\fs22 (Concess\''e3o de Sal\''e1rio-Fam\''edlia \''97 Lei n\''ba 8.213/1991, artigos 65 a 70)}\par
\pard\qj\sa120 {\f0\fs22 Pelo presente termo de responsabilidade, eu, trfun, CTPS n\''ba trctp, s\''e9rie trser-truct, empregado(a) de tremp, declaro ter os filhos ou equiparados menores de 14 (catorze) anos relacionados abaixo e comprometo-me a comunicar \''e0 empresa, no prazo de 15 (quinze) dias, qualquer fato que determine a perda do direito ao sal\''e1rio-fam\''edlia: \''f3bito de filho, maioridade, cessa\''e7\''e3o da invalidez, desemprego, ou senten\''e7a judicial que retire a guarda.}\par
\pard\qj\sa120 {\f0\fs22 Comprometo-me tamb\''e9m a apresentar anualmente o atestado de vacina\''e7\''e3o obrigat\''f3ria dos filhos at\''e9 6 (seis) anos e, semestralmente, a comprova\''e7\''e3o de frequ\''eancia escolar dos filhos a partir de 4 (quatro) anos.}\par
\pard\qj\sa120 {\f0\fs22 Estou ciente de que a falta de cumprimento do compromisso aqui assumido, al\''e9m de obrigar \''e0 devolu\''e7\''e3o das import\''e2ncias recebidas indevidamente, sujeita-me \''e0s penalidades da lei.}\par
\pard\qj\sa120 {\f0\fs22 }\par
\pard\qj\sa120 {\f0\fs22 trdia}\par
\pard\qj\sa120 {\f0\fs22 }\par
\pard\qj\sa120\tqc\tx2400\tqc\tx7200 {\f0\fs22 \tab ____________________________\tab ____________________________}\par
\pard\qj\sa120\tqc\tx2400\tqc\tx7200 {\f0\fs22 \tab tremp\tab trfun}}
' WHERE ctremp = 0;
UPDATE cto SET recctp = '{\rtf1\ansi\ansicpg1252\deff0\uc1
{\fonttbl{\f0\fnil\fcharset0 Arial;}}
\pard\qc\sa240 {\f0\fs28\b RECIBO DE ENTREGA DA CTPS}\par
\pard\qj\sa120 {\f0\fs22 Recebi de trfun a Carteira de Trabalho e Previd\''eancia Social n\''ba trctp, s\''e9rie trser-truct, para as anota\''e7\''f5es do contrato de trabalho na fun\''e7\''e3o de trcar, admitido(a) em tradm, comprometendo-me a devolv\''ea-la no prazo de 5 (cinco) dias \''fateis (artigo 29 da CLT).}\par
\pard\qj\sa120 {\f0\fs22 }\par
\pard\qj\sa120 {\f0\fs22 trdia}\par
\pard\qj\sa120 {\f0\fs22 }\par
\pard\qc\sa120 {\f0\fs22 ____________________________}\par
\pard\qc\sa120 {\f0\fs22 tremp}\par
\pard\qj\sa120 {\f0\fs22 }\par
\pard\qj\sa120 {\f0\fs22 Recebi a CTPS acima com as anota\''e7\''f5es.}\par
\pard\qj\sa120 {\f0\fs22 }\par
\pard\qc\sa120 {\f0\fs22 ____________________________}\par
\pard\qc\sa120 {\f0\fs22 trfun}}
' WHERE ctremp = 0;
UPDATE cto SET aviind = '{\rtf1\ansi\ansicpg1252\deff0\uc1
{\fonttbl{\f0\fnil\fcharset0 Arial;}}
\pard\qc\sa240 {\f0\fs28\b AVISO PR\''c9VIO INDENIZADO}\par
\pard\qj\sa120 {\f0\fs22 Ao(\''c0) Sr(a). trfun, CTPS n\''ba trctp, s\''e9rie trser-truct.}\par
\pard\qj\sa120 {\f0\fs22 Comunicamos que, a partir desta data, n\''e3o mais necessitamos dos seus servi\''e7os na fun\''e7\''e3o de trcaratu, e que o seu aviso pr\''e9vio de travp ser\''e1 indenizado, nos termos dos artigos 487 da CLT e 1\''ba da Lei n\''ba 12.506/2011.}\par
\pard\qj\sa120 {\f0\fs22 Solicitamos o seu comparecimento para receber as verbas da rescis\''e3o do contrato de trabalho no prazo da lei (artigo 477, \''a7 6\''ba, da CLT), trazendo a sua Carteira de Trabalho e Previd\''eancia Social.}\par
\pard\qj\sa120 {\f0\fs22 }\par
\pard\qj\sa120 {\f0\fs22 trdia}\par
\pard\qj\sa120 {\f0\fs22 }\par
\pard\qj\sa120\tqc\tx2400\tqc\tx7200 {\f0\fs22 \tab ____________________________\tab ____________________________}\par
\pard\qj\sa120\tqc\tx2400\tqc\tx7200 {\f0\fs22 \tab tremp\tab trfun}}
' WHERE ctremp = 0;
UPDATE cto SET avitra = '{\rtf1\ansi\ansicpg1252\deff0\uc1
{\fonttbl{\f0\fnil\fcharset0 Arial;}}
\pard\qc\sa240 {\f0\fs28\b AVISO PR\''c9VIO TRABALHADO}\par
\pard\qj\sa120 {\f0\fs22 Ao(\''c0) Sr(a). trfun, CTPS n\''ba trctp, s\''e9rie trser-truct.}\par
\pard\qj\sa120 {\f0\fs22 Comunicamos que, a partir desta data, n\''e3o mais necessitamos dos seus servi\''e7os na fun\''e7\''e3o de trcaratu, e que dever\''e1 cumprir o aviso pr\''e9vio de travp, nos termos dos artigos 487 da CLT e 1\''ba da Lei n\''ba 12.506/2011.}\par
\pard\qj\sa120 {\f0\fs22 Durante o aviso, o seu hor\''e1rio ser\''e1 reduzido em 2 (duas) horas di\''e1rias ou, se preferir, poder\''e1 faltar 7 (sete) dias corridos, sem preju\''edzo do sal\''e1rio (artigo 488 da CLT). Op\''e7\''e3o: (  ) redu\''e7\''e3o de 2 horas di\''e1rias   (  ) 7 dias corridos.}\par
\pard\qj\sa120 {\f0\fs22 }\par
\pard\qj\sa120 {\f0\fs22 trdia}\par
\pard\qj\sa120 {\f0\fs22 }\par
\pard\qj\sa120\tqc\tx2400\tqc\tx7200 {\f0\fs22 \tab ____________________________\tab ____________________________}\par
\pard\qj\sa120\tqc\tx2400\tqc\tx7200 {\f0\fs22 \tab tremp\tab trfun}}
' WHERE ctremp = 0;
UPDATE cto SET proctr = '{\rtf1\ansi\ansicpg1252\deff0\uc1
{\fonttbl{\f0\fnil\fcharset0 Arial;}}
\pard\qc\sa240 {\f0\fs28\b PRORROGA\''c7\''c3O DO CONTRATO DE EXPERI\''caNCIA}\par
\pard\qj\sa120 {\f0\fs22 Por m\''fatuo acordo entre as partes, o contrato de trabalho a t\''edtulo de experi\''eancia celebrado em tradm entre tremp e trfun, CTPS n\''ba trctp, s\''e9rie trser-truct, que venceria em trven, fica prorrogado por mais trpr2 dias, at\''e9 trve2, sem exceder o total de 90 (noventa) dias (artigo 445, par\''e1grafo \''fanico, da CLT), mantidas as demais cl\''e1usulas.}\par
\pard\qj\sa120 {\f0\fs22 }\par
\pard\qj\sa120 {\f0\fs22 trdia}\par
\pard\qj\sa120 {\f0\fs22 }\par
\pard\qj\sa120\tqc\tx2400\tqc\tx7200 {\f0\fs22 \tab ____________________________\tab ____________________________}\par
\pard\qj\sa120\tqc\tx2400\tqc\tx7200 {\f0\fs22 \tab tremp\tab trfun}}
' WHERE ctremp = 0;
UPDATE cto SET convtr = '{\rtf1\ansi\ansicpg1252\deff0\uc1
{\fonttbl{\f0\fnil\fcharset0 Arial;}}
\pard\qc\sa240 {\f0\fs28\b PEDIDO PARA CONCESS\''c3O DO VALE-TRANSPORTE}\par
\pard\qj\sa120 {\f0\fs22 Eu, trfun, CTPS n\''ba trctp, s\''e9rie trser-truct, empregado(a) de tremp, residente em tredf, trndf, trnbdf, trcdf-truff, CEP trcfu, solicito a concess\''e3o do vale-transporte para o deslocamento resid\''eancia\''96trabalho e vice-versa, nos termos da Lei n\''ba 7.418/1985 e do Decreto n\''ba 10.854/2021, pelos meios de transporte relacionados abaixo.}\par
\pard\qj\sa120 {\f0\fs22 Autorizo o desconto de at\''e9 6% (seis por cento) do meu sal\''e1rio b\''e1sico para o custeio do benef\''edcio e comprometo-me a utiliz\''e1-lo exclusivamente nesse deslocamento e a atualizar estas informa\''e7\''f5es sempre que mudar de endere\''e7o ou de meio de transporte. Estou ciente de que a declara\''e7\''e3o falsa ou o uso indevido constituem falta grave.}\par
\pard\qj\sa120 {\f0\fs22 }\par
\pard\qj\sa120 {\f0\fs22 trdia}\par
\pard\qj\sa120 {\f0\fs22 }\par
\pard\qj\sa120\tqc\tx2400\tqc\tx7200 {\f0\fs22 \tab ____________________________\tab ____________________________}\par
\pard\qj\sa120\tqc\tx2400\tqc\tx7200 {\f0\fs22 \tab tremp\tab trfun}}
' WHERE ctremp = 0;
UPDATE cto SET nbevtr = '{\rtf1\ansi\ansicpg1252\deff0\uc1
{\fonttbl{\f0\fnil\fcharset0 Arial;}}
\pard\qc\sa240 {\f0\fs28\b DECLARA\''c7\''c3O DE N\''c3O BENEFICI\''c1RIO DO VALE-TRANSPORTE}\par
\pard\qj\sa120 {\f0\fs22 Eu, trfun, CTPS n\''ba trctp, s\''e9rie trser-truct, empregado(a) de tremp, residente em tredf, trndf, trnbdf, trcdf-truff, declaro que n\''e3o desejo receber o vale-transporte de que tratam a Lei n\''ba 7.418/1985 e o Decreto n\''ba 10.854/2021, por n\''e3o necessitar dele para o deslocamento resid\''eancia\''96trabalho e vice-versa.}\par
\pard\qj\sa120 {\f0\fs22 Comprometo-me a comunicar por escrito \''e0 empresa caso venha a necessitar do benef\''edcio.}\par
\pard\qj\sa120 {\f0\fs22 }\par
\pard\qj\sa120 {\f0\fs22 trdia}\par
\pard\qj\sa120 {\f0\fs22 }\par
\pard\qj\sa120\tqc\tx2400\tqc\tx7200 {\f0\fs22 \tab ____________________________\tab ____________________________}\par
\pard\qj\sa120\tqc\tx2400\tqc\tx7200 {\f0\fs22 \tab tremp\tab trfun}}
' WHERE ctremp = 0;
UPDATE cto SET acocho = '{\rtf1\ansi\ansicpg1252\deff0\uc1
{\fonttbl{\f0\fnil\fcharset0 Arial;}}
\pard\qc\sa240 {\f0\fs28\b ACORDO PARA COMPENSA\''c7\''c3O DE HORAS DE TRABALHO}\par
\pard\qj\sa120 {\f0\fs22 Entre tremp, com sede em trend, trcid, inscrita sob o n\''ba trcgc, e trfun, CTPS n\''ba trctp, s\''e9rie trser-truct, na fun\''e7\''e3o de trcar, fica ajustado, nos termos do artigo 59, \''a7\''a7 2\''ba e 6\''ba, da CLT, que as horas trabalhadas al\''e9m da jornada normal em um dia ser\''e3o compensadas pela correspondente diminui\''e7\''e3o em outro, sem exceder o limite de 10 (dez) horas di\''e1rias.}\par
\pard\qj\sa120 {\f0\fs22 O hor\''e1rio de trabalho passa a ser: de segunda a quinta-feira, trtur; sexta-feira, vsex; s\''e1bado, vsab; descanso semanal aos domingos.}\par
\pard\qj\sa120 {\f0\fs22 As horas n\''e3o compensadas no m\''eas ser\''e3o pagas como horas extras, com o adicional legal.}\par
\pard\qj\sa120 {\f0\fs22 }\par
\pard\qj\sa120 {\f0\fs22 trdia}\par
\pard\qj\sa120 {\f0\fs22 }\par
\pard\qj\sa120\tqc\tx2400\tqc\tx7200 {\f0\fs22 \tab ____________________________\tab ____________________________}\par
\pard\qj\sa120\tqc\tx2400\tqc\tx7200 {\f0\fs22 \tab tremp\tab trfun}}
' WHERE ctremp = 0;
UPDATE cto SET ctrctp = '{\rtf1\ansi\ansicpg1252\deff0\uc1
{\fonttbl{\f0\fnil\fcharset0 Arial;}}
\pard\qc\sa240 {\f0\fs28\b CONTRATO DE TRABALHO}\par
\pard\qj\sa120 {\f0\fs22 Empregador: tremp}\par
\pard\qj\sa120 {\f0\fs22 CNPJ/CEI: trcgc}\par
\pard\qj\sa120 {\f0\fs22 Endere\''e7o: trend   trcid}\par
\pard\qj\sa120 {\f0\fs22 Cargo: trcar   CBO: trcbo}\par
\pard\qj\sa120 {\f0\fs22 Admiss\''e3o: tradm   Sal\''e1rio: R$ trsal trtsa}\par
\pard\qj\sa120 {\f0\fs22 Contrato de experi\''eancia de trprz dias, prorrog\''e1vel por mais trpr2 dias.}}
' WHERE ctremp = 0;
UPDATE cto SET peddem = '{\rtf1\ansi\ansicpg1252\deff0\uc1
{\fonttbl{\f0\fnil\fcharset0 Arial;}}
\pard\qc\sa240 {\f0\fs28\b P e d i d o    d e    D e m i s s \''e3 o}\par
\pard\qj\sa120 {\f0\fs22 \''c0 tremp.}\par
\pard\qj\sa120 {\f0\fs22 Eu, trfun, CTPS n\''ba trctp, s\''e9rie trser-truct, na fun\''e7\''e3o de trcaratu, venho por meio desta pedir demiss\''e3o do cargo que ocupo nesta empresa, a partir desta data.}\par
\pard\qj\sa120 {\f0\fs22 (  ) Cumprirei o aviso pr\''e9vio de 30 (trinta) dias (artigo 487, \''a7 2\''ba, da CLT).}\par
\pard\qj\sa120 {\f0\fs22 (  ) Solicito a dispensa do cumprimento do aviso pr\''e9vio.}\par
\pard\qj\sa120 {\f0\fs22 }\par
\pard\qj\sa120 {\f0\fs22 trdia}\par
\pard\qj\sa120 {\f0\fs22 }\par
\pard\qj\sa120\tqc\tx2400\tqc\tx7200 {\f0\fs22 \tab ____________________________\tab ____________________________}\par
\pard\qj\sa120\tqc\tx2400\tqc\tx7200 {\f0\fs22 \tab tremp\tab trfun}}
' WHERE ctremp = 0;
