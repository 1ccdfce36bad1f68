SET TERM ^ ;

-- Tables the main menu reads before opening two modules: the profit-sharing bands of an
-- establishment and month, and the accounting export layout. Their own modules keep them; they are
-- created here only when no earlier script did, with the columns those modules use.

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TABPLR')) THEN
    EXECUTE STATEMENT '
      CREATE TABLE tabplr (
        plremp  INTEGER NOT NULL,
        plrmac  DATE NOT NULL,
        plrfxa  INTEGER NOT NULL,
        plrqmi  INTEGER DEFAULT 0,
        plrqmf  INTEGER DEFAULT 0,
        plrfta  INTEGER DEFAULT 0,
        plrpct  NUMERIC(18, 4) DEFAULT 0,
        CONSTRAINT pk_tabplr PRIMARY KEY (plremp, plrmac, plrfxa)
      )';
END^

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'LCO')) THEN
    EXECUTE STATEMENT '
      CREATE TABLE lco (
        lcoemp  INTEGER NOT NULL,
        lcoseq  INTEGER NOT NULL,
        lcocod  VARCHAR(10),
        lcodsc  VARCHAR(60),
        lcotip  INTEGER,
        lconiv  INTEGER,
        lcosep  CHAR(1),
        lcodel  CHAR(1),
        lcoagr  INTEGER,
        lcoarq  VARCHAR(200),
        lcoopc  INTEGER,
        lcopin  INTEGER,
        lcotam  INTEGER,
        lcopfi  INTEGER,
        lcopre  INTEGER,
        lcoctv  INTEGER,
        lcodta  INTEGER,
        lcopde  INTEGER,
        lcovin  NUMERIC(18, 4),
        lcovfi  NUMERIC(18, 4),
        CONSTRAINT pk_lco PRIMARY KEY (lcoemp, lcoseq)
      )';
END^

SET TERM ; ^
