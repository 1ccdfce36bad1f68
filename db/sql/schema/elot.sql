-- eSocial tax lotations of an employer.
CREATE TABLE elot (
  empreg         INTEGER NOT NULL,
  codlotacao     VARCHAR(30) NOT NULL,
  nmrazao        VARCHAR(100),
  ativo          SMALLINT DEFAULT 1 NOT NULL,
  -- Tax lotations: the columns of the registry beside the name.
  tplotacao      VARCHAR(2),
  tpinsc         SMALLINT DEFAULT 0 NOT NULL,
  nrinsc         VARCHAR(14),
  fpas           VARCHAR(3),
  codtercs       VARCHAR(4),
  codtercssusp   VARCHAR(4),
  pjcodtercs     VARCHAR(4),
  nrprocjud      VARCHAR(21),
  tpinsccontrat  SMALLINT DEFAULT 0 NOT NULL,
  nrinsccontrat  VARCHAR(14),
  tpinscprop     SMALLINT DEFAULT 0 NOT NULL,
  nrinscprop     VARCHAR(14),
  cep            VARCHAR(8),
  tplograd       VARCHAR(10),
  dsclograd      VARCHAR(40),
  nrlograd       VARCHAR(6),
  complemento    VARCHAR(40),
  bairro         VARCHAR(20),
  codmunic       VARCHAR(7),
  uf             VARCHAR(2),
  -- eSocial send state: 1 once sent; the protocol and receipt of the last sending and its moment.
  enviado     SMALLINT DEFAULT 0 NOT NULL,
  protocolo   VARCHAR(60),
  recibo      VARCHAR(40),
  envio       TIMESTAMP,
  CONSTRAINT pk_elot PRIMARY KEY (empreg, codlotacao)
);
