-- The initial and table events waiting to be sent, for the list of those events: for one event code
-- ("S1000" ... "S1080") and one employer (selecao; 0 every employer), the registry rows live and never
-- sent, as insertions, and the changes and deletions of rows already sent that wait in the queue
-- esocial, with their operation ("I", "A", "E"). interno is the row's key within the employer, as a
-- text (a lotation's code is one). The caller orders the rows.

SET TERM ^ ;

CREATE OR ALTER PROCEDURE sp_esocialiniciais (selecao INTEGER, codigo VARCHAR(5))
RETURNS (tabela VARCHAR(5), cnpj VARCHAR(14), tpinsc SMALLINT, emprega INTEGER, interno VARCHAR(30),
         descricao VARCHAR(120), protocolo VARCHAR(60), empcgc VARCHAR(14), transmissor VARCHAR(14),
         operacao VARCHAR(1), sequencia INTEGER, evento SMALLINT, reciboenvio VARCHAR(40), envio TIMESTAMP,
         regravar SMALLINT)
AS
BEGIN
  IF (codigo = 'S1000') THEN
  BEGIN
    FOR SELECT 'S1000', nrinsc, CASE WHEN tpinsc = 0 THEN 0 ELSE 1 END, codigo, codigo, nmrazao, protocolo,
               empcgc, transmissor, 'I', 0, 0, recibo, envio, 1
        FROM empreg
        WHERE IIF(:selecao > 0, codigo = :selecao, codigo > 0) AND ativo = 1 AND enviado = 0
        INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor,
         :operacao, :sequencia, :evento, :reciboenvio, :envio, :regravar
    DO SUSPEND;
    FOR SELECT a.tabela, c.empcgc, c.tpinsc, a.codigo1, a.codigo1, c.nmrazao, a.protocolo, c.empcgc,
               c.transmissor, CASE a.evento WHEN 0 THEN 'I' WHEN 1 THEN 'A' WHEN 2 THEN 'E' END, a.sequencia,
               a.evento, c.recibo, c.envio, 0
        FROM esocial a, empreg c
        WHERE IIF(:selecao > 0, a.codigo1 = :selecao, a.codigo1 > 0) AND a.tabela = 'S1000' AND a.enviado = 0 AND
              c.codigo = a.codigo1
        INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor,
         :operacao, :sequencia, :evento, :reciboenvio, :envio, :regravar
    DO SUSPEND;
    EXIT;
  END
  IF (codigo = 'S1005') THEN
  BEGIN
    FOR SELECT 'S1005', b.empcgc, CASE WHEN b.tpinsc = 0 THEN 0 ELSE 1 END, a.empreg, a.empcod, a.empnom, a.protocolo, b.empcgc,
               b.transmissor, 'I', 0, 0, a.recibo, a.envio, 1
        FROM emp a
          LEFT JOIN empreg b ON (b.codigo = a.empreg)
        WHERE IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.ativo = 1 AND a.enviado = 0
        INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor,
         :operacao, :sequencia, :evento, :reciboenvio, :envio, :regravar
    DO SUSPEND;
    FOR SELECT a.tabela, c.empcgc, c.tpinsc, a.codigo1, b.empcod, b.empnom, a.protocolo, c.empcgc, c.transmissor,
               CASE a.evento WHEN 0 THEN 'I' WHEN 1 THEN 'A' WHEN 2 THEN 'E' END, a.sequencia, a.evento, b.recibo,
               b.envio, 0
        FROM esocial a, emp b, empreg c
        WHERE IIF(:selecao > 0, a.codigo1 = :selecao, a.codigo1 > 0) AND a.tabela = 'S1005' AND a.enviado = 0 AND
              b.empreg = a.codigo1 AND b.empcod=a.codigo2 AND c.codigo = a.codigo1
        INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor,
         :operacao, :sequencia, :evento, :reciboenvio, :envio, :regravar
    DO SUSPEND;
    EXIT;
  END
  IF (codigo = 'S1010') THEN
  BEGIN
    FOR SELECT 'S1010', b.empcgc, CASE WHEN b.tpinsc = 0 THEN 0 ELSE 1 END, a.empreg, a.procod, a.pronom, a.protocolo, b.empcgc,
               b.transmissor, 'I', 0, 0, a.recibo, a.envio, 1
        FROM pro a
          LEFT JOIN empreg b ON (b.codigo = a.empreg)
        WHERE IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.ativo = 1 AND a.enviado = 0 and a.procod<=9002
        INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor,
         :operacao, :sequencia, :evento, :reciboenvio, :envio, :regravar
    DO SUSPEND;
    FOR SELECT a.tabela, c.empcgc, c.tpinsc, a.codigo1, b.procod, b.pronom, a.protocolo, c.empcgc, c.transmissor,
               CASE a.evento WHEN 0 THEN 'I' WHEN 1 THEN 'A' WHEN 2 THEN 'E' END, a.sequencia, a.evento, b.recibo,
               b.envio, 0
        FROM esocial a, pro b, empreg c
        WHERE IIF(:selecao > 0, a.codigo1 = :selecao, a.codigo1 > 0) AND a.tabela = 'S1010' AND a.enviado = 0 AND
              b.empreg = a.codigo1 AND b.procod=a.codigo2 AND c.codigo = a.codigo1
        INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor,
         :operacao, :sequencia, :evento, :reciboenvio, :envio, :regravar
    DO SUSPEND;
    EXIT;
  END
  IF (codigo = 'S1020') THEN
  BEGIN
    FOR SELECT 'S1020', b.empcgc, CASE WHEN b.tpinsc = 0 THEN 0 ELSE 1 END, a.empreg, a.codlotacao, a.nmrazao, a.protocolo, b.empcgc,
               b.transmissor, 'I', 0, 0, a.recibo, a.envio, 1
        FROM elot a
          LEFT JOIN empreg b ON (b.codigo = a.empreg)
        WHERE IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.ativo = 1 AND a.enviado = 0
        INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor,
         :operacao, :sequencia, :evento, :reciboenvio, :envio, :regravar
    DO SUSPEND;
    FOR SELECT a.tabela, c.empcgc, c.tpinsc, a.codigo1, b.codlotacao, b.nmrazao, a.protocolo, c.empcgc, c.transmissor,
               CASE a.evento WHEN 0 THEN 'I' WHEN 1 THEN 'A' WHEN 2 THEN 'E' END, a.sequencia, a.evento, b.recibo,
               b.envio, 0
        FROM esocial a, elot b, empreg c
        WHERE IIF(:selecao > 0, a.codigo1 = :selecao, a.codigo1 > 0) AND a.tabela = 'S1020' AND a.enviado = 0 AND
              b.empreg = a.codigo1 AND b.codlotacao=a.codigotexto AND c.codigo = a.codigo1
        INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor,
         :operacao, :sequencia, :evento, :reciboenvio, :envio, :regravar
    DO SUSPEND;
    EXIT;
  END
  IF (codigo = 'S1030') THEN
  BEGIN
    FOR SELECT 'S1030', b.empcgc, CASE WHEN b.tpinsc = 0 THEN 0 ELSE 1 END, a.empreg, a.carcod, a.carnom, a.protocolo, b.empcgc,
               b.transmissor, 'I', 0, 0, a.recibo, a.envio, 1
        FROM car a
          LEFT JOIN empreg b ON (b.codigo = a.empreg)
        WHERE IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.ativo = 1 AND a.enviado = 0
        INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor,
         :operacao, :sequencia, :evento, :reciboenvio, :envio, :regravar
    DO SUSPEND;
    FOR SELECT a.tabela, c.empcgc, c.tpinsc, a.codigo1, b.carcod, b.carnom, a.protocolo, c.empcgc, c.transmissor,
               CASE a.evento WHEN 0 THEN 'I' WHEN 1 THEN 'A' WHEN 2 THEN 'E' END, a.sequencia, a.evento, b.recibo,
               b.envio, 0
        FROM esocial a, car b, empreg c
        WHERE IIF(:selecao > 0, a.codigo1 = :selecao, a.codigo1 > 0) AND a.tabela = 'S1030' AND a.enviado = 0 AND
              b.empreg = a.codigo1 AND b.carcod=a.codigo2 AND c.codigo = a.codigo1
        INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor,
         :operacao, :sequencia, :evento, :reciboenvio, :envio, :regravar
    DO SUSPEND;
    EXIT;
  END
  IF (codigo = 'S1035') THEN
  BEGIN
    FOR SELECT 'S1035', b.empcgc, CASE WHEN b.tpinsc = 0 THEN 0 ELSE 1 END, a.empreg, a.codcarreira, a.dsccarreira, a.protocolo, b.empcgc,
               b.transmissor, 'I', 0, 0, a.recibo, a.envio, 1
        FROM cpub a
          LEFT JOIN empreg b ON (b.codigo = a.empreg)
        WHERE IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.ativo = 1 AND a.enviado = 0
        INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor,
         :operacao, :sequencia, :evento, :reciboenvio, :envio, :regravar
    DO SUSPEND;
    FOR SELECT a.tabela, c.empcgc, c.tpinsc, a.codigo1, b.codcarreira, b.dsccarreira, a.protocolo, c.empcgc, c.transmissor,
               CASE a.evento WHEN 0 THEN 'I' WHEN 1 THEN 'A' WHEN 2 THEN 'E' END, a.sequencia, a.evento, b.recibo,
               b.envio, 0
        FROM esocial a, cpub b, empreg c
        WHERE IIF(:selecao > 0, a.codigo1 = :selecao, a.codigo1 > 0) AND a.tabela = 'S1035' AND a.enviado = 0 AND
              b.empreg = a.codigo1 AND b.codcarreira=a.codigo2 AND c.codigo = a.codigo1
        INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor,
         :operacao, :sequencia, :evento, :reciboenvio, :envio, :regravar
    DO SUSPEND;
    EXIT;
  END
  IF (codigo = 'S1040') THEN
  BEGIN
    FOR SELECT 'S1040', b.empcgc, CASE WHEN b.tpinsc = 0 THEN 0 ELSE 1 END, a.empreg, a.fnccod, a.fncnom, a.protocolo, b.empcgc,
               b.transmissor, 'I', 0, 0, a.recibo, a.envio, 1
        FROM fnc a
          LEFT JOIN empreg b ON (b.codigo = a.empreg)
        WHERE IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.ativo = 1 AND a.enviado = 0
        INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor,
         :operacao, :sequencia, :evento, :reciboenvio, :envio, :regravar
    DO SUSPEND;
    FOR SELECT a.tabela, c.empcgc, c.tpinsc, a.codigo1, b.fnccod, b.fncnom, a.protocolo, c.empcgc, c.transmissor,
               CASE a.evento WHEN 0 THEN 'I' WHEN 1 THEN 'A' WHEN 2 THEN 'E' END, a.sequencia, a.evento, b.recibo,
               b.envio, 0
        FROM esocial a, fnc b, empreg c
        WHERE IIF(:selecao > 0, a.codigo1 = :selecao, a.codigo1 > 0) AND a.tabela = 'S1040' AND a.enviado = 0 AND
              b.empreg = a.codigo1 AND b.fnccod=a.codigo2 AND c.codigo = a.codigo1
        INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor,
         :operacao, :sequencia, :evento, :reciboenvio, :envio, :regravar
    DO SUSPEND;
    EXIT;
  END
  IF (codigo = 'S1050') THEN
  BEGIN
    FOR SELECT 'S1050', b.empcgc, CASE WHEN b.tpinsc = 0 THEN 0 ELSE 1 END, a.empreg, a.hracod, a.hraman||'-'||a.hraalm||' '||case when a.hratde<>':' then a.hratde||'-'||a.hrasda else '' end, a.protocolo, b.empcgc,
               b.transmissor, 'I', 0, 0, a.recibo, a.envio, 1
        FROM hra a
          LEFT JOIN empreg b ON (b.codigo = a.empreg)
        WHERE IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.ativo = 1 AND a.enviado = 0 and a.hraman<>':' and a.hraalm<>':' and b.empcgc<>''
        INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor,
         :operacao, :sequencia, :evento, :reciboenvio, :envio, :regravar
    DO SUSPEND;
    FOR SELECT a.tabela, c.empcgc, c.tpinsc, a.codigo1, b.hracod, b.hraman||'-'||b.hraalm||' '||case when b.hratde<>':' then b.hratde||'-'||b.hrasda else '' end, a.protocolo, c.empcgc, c.transmissor,
               CASE a.evento WHEN 0 THEN 'I' WHEN 1 THEN 'A' WHEN 2 THEN 'E' END, a.sequencia, a.evento, b.recibo,
               b.envio, 0
        FROM esocial a, hra b, empreg c
        WHERE IIF(:selecao > 0, a.codigo1 = :selecao, a.codigo1 > 0) AND a.tabela = 'S1050' AND a.enviado = 0 AND
              b.empreg = a.codigo1 AND b.hracod=a.codigo2 AND c.codigo = a.codigo1
        INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor,
         :operacao, :sequencia, :evento, :reciboenvio, :envio, :regravar
    DO SUSPEND;
    EXIT;
  END
  IF (codigo = 'S1060') THEN
  BEGIN
    FOR SELECT 'S1060', b.empcgc, CASE WHEN b.tpinsc = 0 THEN 0 ELSE 1 END, a.empreg, a.codamb, a.dscamb, a.protocolo, b.empcgc,
               b.transmissor, 'I', 0, 0, a.recibo, a.envio, 1
        FROM amb a
          LEFT JOIN empreg b ON (b.codigo = a.empreg)
        WHERE IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.ativo = 1 AND a.enviado = 0
        INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor,
         :operacao, :sequencia, :evento, :reciboenvio, :envio, :regravar
    DO SUSPEND;
    FOR SELECT a.tabela, c.empcgc, c.tpinsc, a.codigo1, b.codamb, b.dscamb, a.protocolo, c.empcgc, c.transmissor,
               CASE a.evento WHEN 0 THEN 'I' WHEN 1 THEN 'A' WHEN 2 THEN 'E' END, a.sequencia, a.evento, b.recibo,
               b.envio, 0
        FROM esocial a, amb b, empreg c
        WHERE IIF(:selecao > 0, a.codigo1 = :selecao, a.codigo1 > 0) AND a.tabela = 'S1060' AND a.enviado = 0 AND
              b.empreg = a.codigo1 AND b.codamb=a.codigo2 AND c.codigo = a.codigo1
        INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor,
         :operacao, :sequencia, :evento, :reciboenvio, :envio, :regravar
    DO SUSPEND;
    EXIT;
  END
  IF (codigo = 'S1070') THEN
  BEGIN
    FOR SELECT 'S1070', b.empcgc, CASE WHEN b.tpinsc = 0 THEN 0 ELSE 1 END, a.empreg, a.pajcod, a.pajnum, a.protocolo, b.empcgc,
               b.transmissor, 'I', 0, 0, a.recibo, a.envio, 1
        FROM paj a
          LEFT JOIN empreg b ON (b.codigo = a.empreg)
        WHERE IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.ativo = 1 AND a.enviado = 0
        INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor,
         :operacao, :sequencia, :evento, :reciboenvio, :envio, :regravar
    DO SUSPEND;
    FOR SELECT a.tabela, c.empcgc, c.tpinsc, a.codigo1, b.pajcod, b.pajnum, a.protocolo, c.empcgc, c.transmissor,
               CASE a.evento WHEN 0 THEN 'I' WHEN 1 THEN 'A' WHEN 2 THEN 'E' END, a.sequencia, a.evento, b.recibo,
               b.envio, 0
        FROM esocial a, paj b, empreg c
        WHERE IIF(:selecao > 0, a.codigo1 = :selecao, a.codigo1 > 0) AND a.tabela = 'S1070' AND a.enviado = 0 AND
              b.empreg = a.codigo1 AND b.pajcod=a.codigo2 AND c.codigo = a.codigo1
        INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor,
         :operacao, :sequencia, :evento, :reciboenvio, :envio, :regravar
    DO SUSPEND;
    EXIT;
  END
  IF (codigo = 'S1080') THEN
  BEGIN
    FOR SELECT 'S1080', b.empcgc, CASE WHEN b.tpinsc = 0 THEN 0 ELSE 1 END, a.empreg, a.codigo, d.nmrazao, a.protocolo, b.empcgc,
               b.transmissor, 'I', 0, 0, a.recibo, a.envio, 1
        FROM opfap a
          LEFT JOIN empreg b ON (b.codigo = a.empreg)
          LEFT JOIN elot d ON (d.empreg = a.empreg AND d.codlotacao = a.codlotacao)
        WHERE IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.ativo = 1 AND a.enviado = 0
        INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor,
         :operacao, :sequencia, :evento, :reciboenvio, :envio, :regravar
    DO SUSPEND;
    FOR SELECT a.tabela, c.empcgc, c.tpinsc, a.codigo1, b.codigo, c.nmrazao, a.protocolo, c.empcgc, c.transmissor,
               CASE a.evento WHEN 0 THEN 'I' WHEN 1 THEN 'A' WHEN 2 THEN 'E' END, a.sequencia, a.evento, b.recibo,
               b.envio, 0
        FROM esocial a, opfap b, empreg c
        WHERE IIF(:selecao > 0, a.codigo1 = :selecao, a.codigo1 > 0) AND a.tabela = 'S1080' AND a.enviado = 0 AND
              b.empreg = a.codigo1 AND b.codigo=a.codigo2 AND c.codigo = a.codigo1
        INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor,
         :operacao, :sequencia, :evento, :reciboenvio, :envio, :regravar
    DO SUSPEND;
    EXIT;
  END
END^

SET TERM ; ^
