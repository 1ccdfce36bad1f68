-- The payments events S-1210 sent for a worker (by CPF) and month: the send state as in e1200, and
-- the calculations the event paid ("M" monthly, "Q" fortnightly advance, "F" vacation, "R"
-- termination, "1P" and "2P" the 13th-salary instalments, "RC" complementary termination).
CREATE TABLE e1210 (
  empreg        INTEGER NOT NULL,
  funcpf        VARCHAR(11) NOT NULL,
  funmac        DATE NOT NULL,
  ativo         SMALLINT DEFAULT 1 NOT NULL,
  enviado       SMALLINT DEFAULT 0 NOT NULL,
  protocolo     VARCHAR(60),
  protocoloexc  VARCHAR(60),
  recibo        VARCHAR(40),
  envio         TIMESTAMP,
  mensal        VARCHAR(2) DEFAULT '' NOT NULL,
  quinzenal     VARCHAR(2) DEFAULT '' NOT NULL,
  ferias        VARCHAR(2) DEFAULT '' NOT NULL,
  rescisao      VARCHAR(2) DEFAULT '' NOT NULL,
  pparcela      VARCHAR(2) DEFAULT '' NOT NULL,
  sparcela      VARCHAR(2) DEFAULT '' NOT NULL,
  complementar  VARCHAR(2) DEFAULT '' NOT NULL,
  CONSTRAINT pk_e1210 PRIMARY KEY (empreg, funcpf, funmac)
);
