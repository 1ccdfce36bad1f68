CREATE TABLE cna (
  cnacod  VARCHAR(10) NOT NULL,
  cnanom  VARCHAR(200),
  CONSTRAINT pk_cna PRIMARY KEY (cnacod)
);
