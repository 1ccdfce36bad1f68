-- Administrative and judicial processes of an employer.
CREATE TABLE paj (
  empreg      INTEGER NOT NULL,
  pajnum      VARCHAR(21) NOT NULL,
  pajtip      SMALLINT DEFAULT 0 NOT NULL,
  pajsus      SMALLINT DEFAULT 0 NOT NULL,
  ativo       SMALLINT DEFAULT 1 NOT NULL,
  -- Administrative and judicial processes: the code is the key, the number is what the user types.
  pajcod      INTEGER DEFAULT 0 NOT NULL,
  pajemp      INTEGER,
  pajaut      SMALLINT DEFAULT 0 NOT NULL,
  indmatproc  SMALLINT DEFAULT 8 NOT NULL,
  codsusp     VARCHAR(14),
  pajmun      VARCHAR(7),
  pajuf       VARCHAR(2),
  pajvar      VARCHAR(4),
  pajdec      DATE,
  pajdep      SMALLINT DEFAULT 0 NOT NULL,
  extdecisao  SMALLINT DEFAULT 0 NOT NULL,
  tributo1    SMALLINT DEFAULT 0 NOT NULL,
  tributo2    SMALLINT DEFAULT 0 NOT NULL,
  tributo3    SMALLINT DEFAULT 0 NOT NULL,
  tributo4    SMALLINT DEFAULT 0 NOT NULL,
  observacao  VARCHAR(14),
  -- eSocial send state: 1 once sent; the protocol and receipt of the last sending and its moment.
  enviado     SMALLINT DEFAULT 0 NOT NULL,
  protocolo   VARCHAR(60),
  recibo      VARCHAR(40),
  envio       TIMESTAMP,
  CONSTRAINT pk_paj PRIMARY KEY (empreg, pajcod)
);

CREATE INDEX ix_paj_pajnum ON paj (empreg, pajnum);
