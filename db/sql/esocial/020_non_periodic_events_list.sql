-- The non-periodic events waiting to be sent, for the list of those events: for one employer (selecao;
-- 0 every employer) and one group of events, the source records live and never sent, as insertions
-- (evento 0, sequencia 0), and the rows of the queue esocial not yet sent, with their operation ("I",
-- "A", "E"). cadastro and regravar tell the generation which source a row comes from (cadastro 21
-- leaves, 22 vacations, 34 registered terminations, 37 transfers; regravar 1 a record never sent, 2 a
-- transfer or vacation never sent, 3 and 4 queued rows). The caller orders the rows.
--
-- A worker is found within its establishment where the source record keeps it; records kept by the
-- employer and the worker's code alone (enjoyments, call-ups, the queue) find it by both.

SET TERM ^ ;

-- The eSocial category of a worker as a number (0 when the registry holds none or not a number).
CREATE OR ALTER FUNCTION eso_categoria (cateso VARCHAR(10)) RETURNS INTEGER
AS
BEGIN
  IF (TRIM(COALESCE(cateso, '')) SIMILAR TO '[0-9]{1,9}') THEN
    RETURN CAST(TRIM(cateso) AS INTEGER);
  RETURN 0;
END^

-- The event of a worker's start or end by its category: a bond of employment (101 to 199) or not.
CREATE OR ALTER FUNCTION eso_eventodacategoria (cateso INTEGER, comvinculo VARCHAR(5), semvinculo VARCHAR(5))
RETURNS VARCHAR(5)
AS
BEGIN
  RETURN IIF(cateso >= 101 AND cateso <= 199, comvinculo, semvinculo);
END^

-- An enjoyment's number within its worker, for the key of its eSocial leave.
CREATE OR ALTER TRIGGER tr_efer_numero FOR efer
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.ferint IS NULL OR NEW.ferint = 0) THEN
    NEW.ferint = COALESCE((SELECT MAX(ferint) FROM efer WHERE empreg = NEW.empreg AND fercod = NEW.fercod), 0) + 1;
END^

-- S-2190, preliminary registrations.
CREATE OR ALTER PROCEDURE sp_esocial2190 (selecao INTEGER)
RETURNS (tabela VARCHAR(5), cnpj VARCHAR(14), tpinsc SMALLINT, emprega INTEGER, interno INTEGER,
         descricao VARCHAR(100), protocolo VARCHAR(60), empcgc VARCHAR(14), transmissor VARCHAR(14),
         operacao VARCHAR(1), sequencia INTEGER, evento SMALLINT, funcpf VARCHAR(11), dtnascto DATE,
         dtadm DATE, recibo VARCHAR(40), funpis VARCHAR(11), cateso INTEGER, cadastro INTEGER,
         regravar SMALLINT)
AS
BEGIN
  FOR SELECT 'S2190', b.empcgc, CASE WHEN b.tpinsc = 0 THEN 0 ELSE 1 END, a.empreg, a.codigo, a.nome,
             a.protocolo, b.empcgc, b.transmissor, 'I', 0, 0, a.cpftrab, a.dtnascto, a.dtadm, a.recibo,
             a.nistrab, 0, 0, 1
      FROM pre a
        LEFT JOIN empreg b ON (b.codigo = a.empreg)
      WHERE IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.ativo = 1 AND a.enviado = 0
      INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor,
           :operacao, :sequencia, :evento, :funcpf, :dtnascto, :dtadm, :recibo, :funpis, :cateso, :cadastro,
           :regravar
  DO SUSPEND;
  FOR SELECT a.tabela, c.empcgc, c.tpinsc, a.codigo1, a.codigo2, b.nome, a.protocolo, c.empcgc, c.transmissor,
             CASE a.evento WHEN 0 THEN 'I' WHEN 1 THEN 'A' WHEN 2 THEN 'E' END, a.sequencia, a.evento,
             b.cpftrab, b.dtnascto, b.dtadm, b.recibo, b.nistrab, 0, 0, 0
      FROM esocial a, pre b, empreg c
      WHERE IIF(:selecao > 0, a.codigo1 = :selecao, a.codigo1 > 0) AND a.tabela = 'S2190' AND a.enviado = 0 AND
            b.empreg = a.codigo1 AND b.codigo = a.codigo2 AND c.codigo = a.codigo1
      INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor,
           :operacao, :sequencia, :evento, :funcpf, :dtnascto, :dtadm, :recibo, :funpis, :cateso, :cadastro,
           :regravar
  DO SUSPEND;
END^

-- S-2200 and S-2300, the start of a worker: S2200 for a category of employment (101 to 199), S2300 for
-- any other. categoria is the worker kind (funtfu), 9 every kind. Only workers in the payroll
-- (funafp 1) and not dismissed (funcon up to 83) are first sendings.
CREATE OR ALTER PROCEDURE sp_esocial2200 (selecao INTEGER, categoria INTEGER)
RETURNS (tabela VARCHAR(5), cnpj VARCHAR(14), tpinsc SMALLINT, emprega INTEGER, interno INTEGER,
         descricao VARCHAR(50), cateso INTEGER, protocolo VARCHAR(60), funcpf VARCHAR(11), funpis VARCHAR(11),
         recibo VARCHAR(40), empcgc VARCHAR(14), transmissor VARCHAR(14), operacao VARCHAR(1),
         sequencia INTEGER, evento SMALLINT, regravar SMALLINT, cadastro INTEGER, funadm DATE, funemp INTEGER)
AS
BEGIN
  FOR SELECT eso_eventodacategoria(eso_categoria(a.cateso), 'S2200', 'S2300'), b.empcgc,
             CASE WHEN b.tpinsc = 0 THEN 0 ELSE 1 END, a.empreg, a.funcod, a.funnom, eso_categoria(a.cateso),
             a.protocolo, a.funcpf, a.funpis, a.recibo, b.empcgc, b.transmissor, 'I', 0, 0, 1, 0, a.funadm, a.funemp
      FROM fun a
        LEFT JOIN empreg b ON (b.codigo = a.empreg)
        INNER JOIN emp c ON (c.empreg = a.empreg AND c.empcod = a.funemp)
      WHERE IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.ativo = 1 AND a.funafp = 1 AND
            a.enviado = 0 AND IIF(:categoria < 9, a.funtfu = :categoria, a.funtfu >= 0) AND a.funcon <= 83
      INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :cateso, :protocolo, :funcpf, :funpis,
           :recibo, :empcgc, :transmissor, :operacao, :sequencia, :evento, :regravar, :cadastro, :funadm, :funemp
  DO SUSPEND;
  FOR SELECT a.tabela, c.empcgc, c.tpinsc, a.codigo1, a.codigo2, b.funnom, eso_categoria(b.cateso), a.protocolo,
             b.funcpf, b.funpis, b.recibo, c.empcgc, c.transmissor,
             CASE a.evento WHEN 0 THEN 'I' WHEN 1 THEN 'A' WHEN 2 THEN 'E' END, a.sequencia, a.evento, 0, a.cadastro,
             b.funadm, b.funemp
      FROM esocial a, fun b, empreg c
      WHERE IIF(:selecao > 0, a.codigo1 = :selecao, a.codigo1 > 0) AND (a.tabela = 'S2200' OR a.tabela = 'S2300') AND
            a.enviado = 0 AND IIF(:categoria < 9, b.funtfu = :categoria, b.funtfu >= 0) AND
            b.empreg = a.codigo1 AND b.funcod = a.codigo2 AND c.codigo = a.codigo1
      INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :cateso, :protocolo, :funcpf, :funpis,
           :recibo, :empcgc, :transmissor, :operacao, :sequencia, :evento, :regravar, :cadastro, :funadm, :funemp
  DO SUSPEND;
END^

-- S-2205 (codigo 'S2205') and S-2206 / S-2306 (codigo 'S2206'), changes of a worker's registration or
-- contract: the queue alone.
CREATE OR ALTER PROCEDURE sp_esocialalteracoes (selecao INTEGER, codigo VARCHAR(5))
RETURNS (tabela VARCHAR(5), cnpj VARCHAR(14), tpinsc SMALLINT, emprega INTEGER, interno INTEGER,
         descricao VARCHAR(50), protocolo VARCHAR(60), empcgc VARCHAR(14), transmissor VARCHAR(14),
         operacao VARCHAR(1), sequencia INTEGER, evento SMALLINT, funcpf VARCHAR(11), recibo VARCHAR(40),
         funftr INTEGER, enviado SMALLINT, cadastro INTEGER, regravar SMALLINT, cateso INTEGER,
         funpis VARCHAR(11))
AS
BEGIN
  FOR SELECT a.tabela, c.empcgc, c.tpinsc, a.codigo1, a.codigo2, b.funnom, a.protocolo, c.empcgc, c.transmissor,
             CASE a.evento WHEN 0 THEN 'I' WHEN 1 THEN 'A' WHEN 2 THEN 'E' END, a.sequencia, a.evento, b.funcpf,
             b.recibo, b.funftr, a.enviado, a.cadastro, 1, eso_categoria(b.cateso), b.funpis
      FROM esocial a
        LEFT JOIN fun b ON (b.empreg = a.codigo1 AND b.funcod = a.codigo2)
        LEFT JOIN empreg c ON (c.codigo = a.codigo1)
      WHERE IIF(:selecao > 0, a.codigo1 = :selecao, a.codigo1 > 0) AND a.enviado = 0 AND
            IIF(:codigo = 'S2205', a.tabela = 'S2205', a.tabela = 'S2206' OR a.tabela = 'S2306')
      INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor,
           :operacao, :sequencia, :evento, :funcpf, :recibo, :funftr, :enviado, :cadastro, :regravar, :cateso,
           :funpis
  DO SUSPEND;
END^

-- S-2230, temporary absences: the leaves (cadastro 21) or the vacations (cadastro 22). A leave that
-- ended before 1 March 2018 is not sent; one still open is an insertion, one with a return date a
-- change. Only workers not dismissed (funcon up to 82).
CREATE OR ALTER PROCEDURE sp_esocial2230 (selecao INTEGER, origem INTEGER)
RETURNS (tabela VARCHAR(5), cnpj VARCHAR(14), tpinsc SMALLINT, emprega INTEGER, interno INTEGER,
         afaseq INTEGER, ferint INTEGER, ferper INTEGER, descricao VARCHAR(50), protocolo VARCHAR(60),
         empcgc VARCHAR(14), transmissor VARCHAR(14), operacao VARCHAR(1), evento SMALLINT, funcpf VARCHAR(11),
         recibo VARCHAR(40), funpis VARCHAR(11), arqdig INTEGER, cateso INTEGER, sequencia INTEGER,
         funtfu INTEGER, funemp INTEGER, regravar SMALLINT, cadastro INTEGER)
AS
BEGIN
  IF (origem = 21) THEN
  BEGIN
    FOR SELECT 'S2230', c.empcgc, c.tpinsc, b.empreg, a.funcod, a.afaseq, 0, 0, b.funnom, a.protocolo, c.empcgc,
               c.transmissor, IIF(a.funret IS NULL, 'I', 'A'), IIF(a.funret IS NULL, 0, 1), b.funcpf, a.recibo,
               b.funpis, b.arqdig, eso_categoria(b.cateso), 0, b.funtfu, b.funemp, 1, 21
        FROM faf a, fun b, empreg c
        WHERE b.funemp = a.funemp AND b.funcod = a.funcod AND c.codigo = b.empreg AND
              IIF(:selecao > 0, b.empreg = :selecao, b.empreg > 0) AND a.ativo = 1 AND a.enviado = 0 AND
              (a.funret IS NULL OR a.funret >= vkt_encdate(2018, 3, 1)) AND b.funcon <= 82
        INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :afaseq, :ferint, :ferper, :descricao, :protocolo,
             :empcgc, :transmissor, :operacao, :evento, :funcpf, :recibo, :funpis, :arqdig, :cateso, :sequencia,
             :funtfu, :funemp, :regravar, :cadastro
    DO SUSPEND;
    FOR SELECT a.tabela, c.empcgc, c.tpinsc, a.codigo1, a.codigo2, a.codigo3, 0, 0, b.funnom, a.protocolo,
               c.empcgc, c.transmissor, CASE a.evento WHEN 0 THEN 'I' WHEN 1 THEN 'A' WHEN 2 THEN 'E' END,
               a.evento, b.funcpf, d.recibo, b.funpis, b.arqdig, eso_categoria(b.cateso), a.sequencia, b.funtfu,
               b.funemp, 3, a.cadastro
        FROM esocial a, fun b, empreg c, faf d
        WHERE IIF(:selecao > 0, a.codigo1 = :selecao, a.codigo1 > 0) AND a.tabela = 'S2230' AND a.cadastro = 21 AND
              a.enviado = 0 AND b.empreg = a.codigo1 AND b.funcod = a.codigo2 AND b.funcon <= 82 AND
              c.codigo = a.codigo1 AND d.funemp = b.funemp AND d.funcod = b.funcod AND d.afaseq = a.codigo3
        INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :afaseq, :ferint, :ferper, :descricao, :protocolo,
             :empcgc, :transmissor, :operacao, :evento, :funcpf, :recibo, :funpis, :arqdig, :cateso, :sequencia,
             :funtfu, :funemp, :regravar, :cadastro
    DO SUSPEND;
    EXIT;
  END
  FOR SELECT 'S2230', c.empcgc, c.tpinsc, a.empreg, a.fercod, 0, a.ferint, a.ferper, b.funnom, a.protocolo,
             c.empcgc, c.transmissor, 'I', 0, b.funcpf, a.recibo, b.funpis, b.arqdig, eso_categoria(b.cateso), 0,
             b.funtfu, b.funemp, 2, 22
      FROM efer a, fun b, empreg c
      WHERE IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.ativo = 1 AND a.enviado = 0 AND
            b.empreg = a.empreg AND b.funcod = a.fercod AND b.funcon <= 82 AND c.codigo = a.empreg
      INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :afaseq, :ferint, :ferper, :descricao, :protocolo,
           :empcgc, :transmissor, :operacao, :evento, :funcpf, :recibo, :funpis, :arqdig, :cateso, :sequencia,
           :funtfu, :funemp, :regravar, :cadastro
  DO SUSPEND;
  FOR SELECT a.tabela, c.empcgc, c.tpinsc, a.codigo1, a.codigo2, a.sequencia, a.codigo3, d.ferper, b.funnom,
             a.protocolo, c.empcgc, c.transmissor, CASE a.evento WHEN 0 THEN 'I' WHEN 1 THEN 'A' WHEN 2 THEN 'E' END,
             a.evento, b.funcpf, d.recibo, b.funpis, b.arqdig, eso_categoria(b.cateso), a.sequencia, b.funtfu,
             b.funemp, 3, a.cadastro
      FROM esocial a, fun b, empreg c, efer d
      WHERE IIF(:selecao > 0, a.codigo1 = :selecao, a.codigo1 > 0) AND a.tabela = 'S2230' AND a.cadastro = 22 AND
            a.enviado = 0 AND b.empreg = a.codigo1 AND b.funcod = a.codigo2 AND b.funcon <= 82 AND
            c.codigo = a.codigo1 AND d.empreg = a.codigo1 AND d.fercod = a.codigo2 AND d.ferint = a.codigo3
      INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :afaseq, :ferint, :ferper, :descricao, :protocolo,
           :empcgc, :transmissor, :operacao, :evento, :funcpf, :recibo, :funpis, :arqdig, :cateso, :sequencia,
           :funtfu, :funemp, :regravar, :cadastro
  DO SUSPEND;
END^

-- S-2250, notices of dismissal and their cancellation; a notice given before 1 March 2018 is not sent.
CREATE OR ALTER PROCEDURE sp_esocial2250 (selecao INTEGER)
RETURNS (tabela VARCHAR(5), cnpj VARCHAR(14), tpinsc SMALLINT, emprega INTEGER, interno INTEGER,
         descricao VARCHAR(50), protocolo VARCHAR(60), empcgc VARCHAR(14), transmissor VARCHAR(14),
         operacao VARCHAR(1), evento SMALLINT, funcpf VARCHAR(11), recibo VARCHAR(40), funpis VARCHAR(11),
         arqdig INTEGER, cateso INTEGER, sequencia INTEGER, resavp DATE, resafa DATE, restav SMALLINT,
         resobs VARCHAR(200), funemp INTEGER, regravar SMALLINT, cadastro INTEGER)
AS
BEGIN
  FOR SELECT 'S2250', c.empcgc, c.tpinsc, a.empreg, a.funcod, b.funnom, a.protocolo, c.empcgc, c.transmissor, 'I',
             0, b.funcpf, a.recibo, b.funpis, b.arqdig, eso_categoria(b.cateso), 0, b.resavp, b.resafa, b.restav,
             b.resobs, a.funemp, 1, 0
      FROM avp a
        LEFT JOIN fun b ON (b.funemp = a.funemp AND b.funcod = a.funcod)
        LEFT JOIN empreg c ON (c.codigo = a.empreg)
      WHERE IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.ativo = 1 AND a.enviado = 0 AND
            a.resafa >= vkt_encdate(2018, 3, 1)
      INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor, :operacao,
           :evento, :funcpf, :recibo, :funpis, :arqdig, :cateso, :sequencia, :resavp, :resafa, :restav, :resobs,
           :funemp, :regravar, :cadastro
  DO SUSPEND;
  FOR SELECT a.tabela, c.empcgc, c.tpinsc, a.codigo1, a.codigo2, b.funnom, a.protocolo, c.empcgc, c.transmissor,
             CASE a.evento WHEN 0 THEN 'I' WHEN 1 THEN 'A' WHEN 2 THEN 'E' END, a.evento, b.funcpf, a.reciboenvio,
             b.funpis, b.arqdig, eso_categoria(b.cateso), a.sequencia, b.resavp, b.resafa, b.restav, b.resobs,
             b.funemp, 0, 0
      FROM esocial a
        LEFT JOIN fun b ON (b.empreg = a.codigo1 AND b.funcod = a.codigo2)
        LEFT JOIN empreg c ON (c.codigo = a.codigo1)
      WHERE IIF(:selecao > 0, a.codigo1 = :selecao, a.codigo1 > 0) AND a.tabela = 'S2250' AND a.enviado = 0
      INTO :tabela, :cnpj, :tpinsc, :emprega, :interno, :descricao, :protocolo, :empcgc, :transmissor, :operacao,
           :evento, :funcpf, :recibo, :funpis, :arqdig, :cateso, :sequencia, :resavp, :resafa, :restav, :resobs,
           :funemp, :regravar, :cadastro
  DO SUSPEND;
END^

-- S-2260, call-ups of intermittent workers: each worker of a call-up.
CREATE OR ALTER PROCEDURE sp_esocial2260 (selecao INTEGER)
RETURNS (tabela VARCHAR(5), cnpj VARCHAR(14), tpinsc SMALLINT, emprega INTEGER, codconv INTEGER,
         interno INTEGER, descricao VARCHAR(50), protocolo VARCHAR(60), empcgc VARCHAR(14),
         transmissor VARCHAR(14), operacao VARCHAR(1), evento SMALLINT, recibo VARCHAR(40), sequencia INTEGER,
         dscjornada VARCHAR(200), dtinicio DATE, dtfim DATE, dtprevpgto DATE, codhorcontrat INTEGER,
         indlocal SMALLINT, tplograd VARCHAR(4), dsclograd VARCHAR(80), nrlograd VARCHAR(6), complem VARCHAR(30),
         bairro VARCHAR(20), cep VARCHAR(8), codmunic INTEGER, uf VARCHAR(2), funcpf VARCHAR(11),
         funpis VARCHAR(11), arqdig INTEGER, cadastro INTEGER, meseano DATE)
AS
BEGIN
  FOR SELECT 'S2260', c.empcgc, c.tpinsc, a.empreg, a.codconv, a.funcod, b.funnom, a.protocolo, c.empcgc,
             c.transmissor, 'I', 0, a.recibo, 0, d.dscjornada, d.dtinicio, d.dtfim, d.dtprevpgto, d.codhorcontrat,
             d.indlocal, d.tplograd, d.dsclograd, d.nrlograd, d.complem, d.bairro, d.cep, d.codmunic, d.uf,
             b.funcpf, b.funpis, b.arqdig, 0, a.meseano
      FROM cpti a, fun b, empreg c, cti d
      WHERE IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.ativo = 1 AND a.enviado = 0 AND
            b.empreg = a.empreg AND b.funcod = a.funcod AND c.codigo = a.empreg AND
            d.empreg = a.empreg AND d.meseano = a.meseano AND d.codconv = a.codconv
      INTO :tabela, :cnpj, :tpinsc, :emprega, :codconv, :interno, :descricao, :protocolo, :empcgc, :transmissor,
           :operacao, :evento, :recibo, :sequencia, :dscjornada, :dtinicio, :dtfim, :dtprevpgto, :codhorcontrat,
           :indlocal, :tplograd, :dsclograd, :nrlograd, :complem, :bairro, :cep, :codmunic, :uf, :funcpf, :funpis,
           :arqdig, :cadastro, :meseano
  DO SUSPEND;
  FOR SELECT a.tabela, c.empcgc, c.tpinsc, a.codigo1, a.codigo2, a.codigo3, b.funnom, a.protocolo, c.empcgc,
             c.transmissor, CASE a.evento WHEN 0 THEN 'I' WHEN 1 THEN 'A' WHEN 2 THEN 'E' END, a.evento, d.recibo,
             a.sequencia, e.dscjornada, e.dtinicio, e.dtfim, e.dtprevpgto, e.codhorcontrat, e.indlocal, e.tplograd,
             e.dsclograd, e.nrlograd, e.complem, e.bairro, e.cep, e.codmunic, e.uf, b.funcpf, b.funpis, b.arqdig,
             a.cadastro, d.meseano
      FROM esocial a, fun b, empreg c, cpti d, cti e
      WHERE IIF(:selecao > 0, a.codigo1 = :selecao, a.codigo1 > 0) AND a.tabela = 'S2260' AND a.enviado = 0 AND
            b.empreg = a.codigo1 AND b.funcod = a.codigo3 AND c.codigo = a.codigo1 AND
            d.empreg = a.codigo1 AND d.codconv = a.codigo2 AND d.funcod = a.codigo3 AND
            e.empreg = d.empreg AND e.meseano = d.meseano AND e.codconv = d.codconv
      INTO :tabela, :cnpj, :tpinsc, :emprega, :codconv, :interno, :descricao, :protocolo, :empcgc, :transmissor,
           :operacao, :evento, :recibo, :sequencia, :dscjornada, :dtinicio, :dtfim, :dtprevpgto, :codhorcontrat,
           :indlocal, :tplograd, :dsclograd, :nrlograd, :complem, :bairro, :cep, :codmunic, :uf, :funcpf, :funpis,
           :arqdig, :cadastro, :meseano
  DO SUSPEND;
END^

-- S-2298, reinstatements.
CREATE OR ALTER PROCEDURE sp_esocial2298 (selecao INTEGER)
RETURNS (tabela VARCHAR(5), cnpj VARCHAR(14), tpinsc SMALLINT, emprega INTEGER, reiemp INTEGER,
         interno INTEGER, descricao VARCHAR(50), protocolo VARCHAR(60), empcgc VARCHAR(14),
         transmissor VARCHAR(14), operacao VARCHAR(1), evento SMALLINT, funcpf VARCHAR(11), recibo VARCHAR(40),
         funpis VARCHAR(11), arqdig INTEGER, cateso INTEGER, sequencia INTEGER, tpreint SMALLINT,
         nrprocjud VARCHAR(20), dtefetretorno DATE, dtefeito DATE, indpagtojuizo VARCHAR(1), cadastro INTEGER)
AS
BEGIN
  FOR SELECT 'S2298', c.empcgc, c.tpinsc, a.empreg, a.reiemp, a.reicod, b.funnom, a.protocolo, c.empcgc,
             c.transmissor, 'I', 0, b.funcpf, a.recibo, b.funpis, b.arqdig, eso_categoria(b.cateso), 0, a.tpreint,
             a.nrprocjud, a.dtefetretorno, a.dtefeito, a.indpagtojuizo, 0
      FROM rei a, fun b, empreg c
      WHERE IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.ativo = 1 AND a.enviado = 0 AND
            b.funemp = a.reiemp AND b.funcod = a.reicod AND c.codigo = a.empreg
      INTO :tabela, :cnpj, :tpinsc, :emprega, :reiemp, :interno, :descricao, :protocolo, :empcgc, :transmissor,
           :operacao, :evento, :funcpf, :recibo, :funpis, :arqdig, :cateso, :sequencia, :tpreint, :nrprocjud,
           :dtefetretorno, :dtefeito, :indpagtojuizo, :cadastro
  DO SUSPEND;
  FOR SELECT a.tabela, c.empcgc, c.tpinsc, a.codigo1, a.codigo2, a.codigo3, b.funnom, a.protocolo, c.empcgc,
             c.transmissor, CASE a.evento WHEN 0 THEN 'I' WHEN 1 THEN 'A' WHEN 2 THEN 'E' END, a.evento, b.funcpf,
             d.recibo, b.funpis, b.arqdig, eso_categoria(b.cateso), a.sequencia, d.tpreint, d.nrprocjud,
             d.dtefetretorno, d.dtefeito, d.indpagtojuizo, a.cadastro
      FROM esocial a, fun b, empreg c, rei d
      WHERE IIF(:selecao > 0, a.codigo1 = :selecao, a.codigo1 > 0) AND a.tabela = 'S2298' AND a.enviado = 0 AND
            b.funemp = a.codigo2 AND b.funcod = a.codigo3 AND c.codigo = a.codigo1 AND
            d.empreg = a.codigo1 AND d.reiemp = a.codigo2 AND d.reicod = a.codigo3
      INTO :tabela, :cnpj, :tpinsc, :emprega, :reiemp, :interno, :descricao, :protocolo, :empcgc, :transmissor,
           :operacao, :evento, :funcpf, :recibo, :funpis, :arqdig, :cateso, :sequencia, :tpreint, :nrprocjud,
           :dtefetretorno, :dtefeito, :indpagtojuizo, :cadastro
  DO SUSPEND;
END^

-- S-2299 and S-2399, the end of a worker: S2299 for a category of employment (101 to 199), S2399 for
-- any other. Terminations registered for eSocial (cres), transfers that end the contract (ftr,
-- tipodes 0), and the queued changes of either once sent.
CREATE OR ALTER PROCEDURE sp_esocial2299 (selecao INTEGER)
RETURNS (tabela VARCHAR(5), cnpj VARCHAR(14), tpinsc SMALLINT, emprega INTEGER, funemp INTEGER,
         interno INTEGER, descricao VARCHAR(50), cateso INTEGER, protocolo VARCHAR(60), funcpf VARCHAR(11),
         funpis VARCHAR(11), arqdig VARCHAR(30), recibo VARCHAR(40), empcgc VARCHAR(14), transmissor VARCHAR(14),
         operacao VARCHAR(1), sequencia INTEGER, evento SMALLINT, mtvdeslig VARCHAR(2), dtdeslig DATE,
         indpagtoapi SMALLINT, dtprojfimapi DATE, nrcertobito VARCHAR(32), nrproctrab VARCHAR(20),
         indcumprparc SMALLINT, observacao VARCHAR(255), cnpjsucessora VARCHAR(14), cpfsubstituto VARCHAR(11),
         dtnascto DATE, dtfimquar DATE, regravar SMALLINT, cadastro INTEGER)
AS
BEGIN
  FOR SELECT eso_eventodacategoria(a.cateso, 'S2299', 'S2399'), b.empcgc, CASE WHEN b.tpinsc = 0 THEN 0 ELSE 1 END,
             a.empreg, a.funemp, a.funcod, c.funnom, a.cateso, a.protocolo, a.cpftrab, a.nistrab, a.matricula,
             a.recibo, b.empcgc, b.transmissor, 'I', 0, 0, a.mtvdeslig, a.dtdeslig, a.indpagtoapi, a.dtprojfimapi,
             a.nrcertobito, a.nrproctrab, a.indcumprparc, a.observacao, a.cnpjsucessora, a.cpfsubstituto,
             a.dtnascto, a.dtfimquar, 1, 0
      FROM cres a
        LEFT JOIN empreg b ON (b.codigo = a.empreg)
        LEFT JOIN fun c ON (c.funemp = a.funemp AND c.funcod = a.funcod)
      WHERE IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.ativo = 1 AND a.enviado = 0
      INTO :tabela, :cnpj, :tpinsc, :emprega, :funemp, :interno, :descricao, :cateso, :protocolo, :funcpf, :funpis,
           :arqdig, :recibo, :empcgc, :transmissor, :operacao, :sequencia, :evento, :mtvdeslig, :dtdeslig,
           :indpagtoapi, :dtprojfimapi, :nrcertobito, :nrproctrab, :indcumprparc, :observacao, :cnpjsucessora,
           :cpfsubstituto, :dtnascto, :dtfimquar, :regravar, :cadastro
  DO SUSPEND;
  FOR SELECT eso_eventodacategoria(a.cateso, 'S2299', 'S2399'), c.empcgc, CASE WHEN c.tpinsc = 0 THEN 0 ELSE 1 END,
             a.empreg, b.funemp, a.ftrcod, b.funnom, a.cateso, a.protocolo, b.funcpf, b.funpis, b.arqdig, a.recibo,
             c.empcgc, c.transmissor, 'I', 0, 0, a.resdes, a.ftrdtr, 0, a.ftrdtr, '', '', 0, '', '', '', NULL, NULL,
             2, 0
      FROM ftr a, fun b, empreg c
      WHERE IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.tipodes = 0 AND a.ativo = 1 AND
            a.enviado = 0 AND b.funemp = a.ftremp AND b.funcod = a.ftrcod AND c.codigo = a.empreg
      INTO :tabela, :cnpj, :tpinsc, :emprega, :funemp, :interno, :descricao, :cateso, :protocolo, :funcpf, :funpis,
           :arqdig, :recibo, :empcgc, :transmissor, :operacao, :sequencia, :evento, :mtvdeslig, :dtdeslig,
           :indpagtoapi, :dtprojfimapi, :nrcertobito, :nrproctrab, :indcumprparc, :observacao, :cnpjsucessora,
           :cpfsubstituto, :dtnascto, :dtfimquar, :regravar, :cadastro
  DO SUSPEND;
  FOR SELECT a.tabela, c.empcgc, c.tpinsc, a.codigo1, b.funemp, a.codigo2, b.funnom, d.cateso, a.protocolo,
             b.funcpf, b.funpis, b.arqdig, d.recibo, c.empcgc, c.transmissor,
             CASE a.evento WHEN 0 THEN 'I' WHEN 1 THEN 'A' WHEN 2 THEN 'E' END, a.sequencia, a.evento, d.mtvdeslig,
             d.dtdeslig, d.indpagtoapi, d.dtprojfimapi, d.nrcertobito, d.nrproctrab, d.indcumprparc, d.observacao,
             d.cnpjsucessora, d.cpfsubstituto, d.dtnascto, d.dtfimquar, 3, a.cadastro
      FROM esocial a, fun b, empreg c, cres d
      WHERE IIF(:selecao > 0, a.codigo1 = :selecao, a.codigo1 > 0) AND (a.tabela = 'S2299' OR a.tabela = 'S2399') AND
            a.cadastro = 34 AND a.enviado = 0 AND d.empreg = a.codigo1 AND d.funcod = a.codigo2 AND d.enviado = 1 AND
            b.funemp = d.funemp AND b.funcod = d.funcod AND c.codigo = a.codigo1
      INTO :tabela, :cnpj, :tpinsc, :emprega, :funemp, :interno, :descricao, :cateso, :protocolo, :funcpf, :funpis,
           :arqdig, :recibo, :empcgc, :transmissor, :operacao, :sequencia, :evento, :mtvdeslig, :dtdeslig,
           :indpagtoapi, :dtprojfimapi, :nrcertobito, :nrproctrab, :indcumprparc, :observacao, :cnpjsucessora,
           :cpfsubstituto, :dtnascto, :dtfimquar, :regravar, :cadastro
  DO SUSPEND;
  FOR SELECT a.tabela, c.empcgc, c.tpinsc, a.codigo1, b.funemp, a.codigo3, b.funnom, d.cateso, a.protocolo,
             b.funcpf, b.funpis, b.arqdig, d.recibo, c.empcgc, c.transmissor,
             CASE a.evento WHEN 0 THEN 'I' WHEN 1 THEN 'A' WHEN 2 THEN 'E' END, a.sequencia, a.evento, d.resdes,
             d.ftrdtr, 0, d.ftrdtr, '', '', 0, '', '', '', NULL, NULL, 4, a.cadastro
      FROM esocial a, fun b, empreg c, ftr d
      WHERE IIF(:selecao > 0, a.codigo1 = :selecao, a.codigo1 > 0) AND (a.tabela = 'S2299' OR a.tabela = 'S2399') AND
            a.cadastro = 37 AND a.enviado = 0 AND d.empreg = a.codigo1 AND d.ftremp = a.codigo2 AND
            d.ftrcod = a.codigo3 AND d.enviado = 1 AND b.funemp = a.codigo2 AND b.funcod = a.codigo3 AND
            c.codigo = a.codigo1
      INTO :tabela, :cnpj, :tpinsc, :emprega, :funemp, :interno, :descricao, :cateso, :protocolo, :funcpf, :funpis,
           :arqdig, :recibo, :empcgc, :transmissor, :operacao, :sequencia, :evento, :mtvdeslig, :dtdeslig,
           :indpagtoapi, :dtprojfimapi, :nrcertobito, :nrproctrab, :indcumprparc, :observacao, :cnpjsucessora,
           :cpfsubstituto, :dtnascto, :dtfimquar, :regravar, :cadastro
  DO SUSPEND;
END^

SET TERM ; ^
